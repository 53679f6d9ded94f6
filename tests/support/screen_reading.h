#pragma once

#include <functional>
#include <optional>

#include "platform/platform.h"
#include "platform/render/renderer.h"

namespace playhouse {

// What an eye takes from a screenshot. Places are screen pixels from the bottom-left corner, as for the
// finger.

using PixelTest = std::function<bool(Rgba)>;

/// A pixel within `tolerance` of a colour in every channel, alpha included.
PixelTest Near(Color color, float tolerance = 0.12f);

/// The share of the pixels of a rectangle that pass the test; the part outside the picture counts as failing.
float Share(const Pixels& picture, Rect area, const PixelTest& passes);

/// The share of the pixels of a rectangle that differ by more than `tolerance` in some channel.
float ShareChanged(const Pixels& before, const Pixels& after, Rect area, float tolerance = 0.08f);

/// The share of the pixels of a rectangle that are within `tolerance` of their mean colour: 1 where the area
/// is all of one colour.
float Evenness(const Pixels& picture, Rect area, float tolerance = 0.15f);

/// The pixels of a rectangle that pass the test, every `step` pixels along each axis.
std::vector<Vec2> Matching(const Pixels& picture, Rect area, const PixelTest& passes, int step = 4);

/// The middle of the pixels that pass the test, or nothing when none does.
std::optional<Vec2> CentreOf(const Pixels& picture, Rect area, const PixelTest& passes, int step = 4);

/// A rectangle from its centre and half its size.
inline Rect Around(Vec2 centre, Vec2 reach) {
    return {centre - reach, centre + reach};
}

/// The whole screen.
inline Rect WholeScreen() {
    return {{0, 0}, kScreenSize};
}

/// Where the largest patch of touching pixels that pass the test lies, its pixels looked at every `step`: the
/// thing on the screen that is most of that colour, and not its specks elsewhere. Empty when none passes.
Rect LargestPatch(const Pixels& picture, const PixelTest& passes, int step = 8);

/// Opaque white where a picture differs from each of some earlier ones by more than `tolerance` in some
/// channel, and clear elsewhere: what is new since all of them, and not what went back to how it was.
Pixels NewSince(const Pixels& now, std::initializer_list<const Pixels*> earlier, float tolerance = 0.08f);

/// What `NewSince` marks.
inline PixelTest New() {
    return [](Rgba pixel) { return pixel.a != 0; };
}

/// What some graphics add to the screen, as a child sees it: the frame is drawn with them, without them, and
/// with them alone, and they are seen where the screen shows them as they look by themselves. What covers
/// them, veils them or fades them shows them otherwise, or not at all.
class Sight {
public:
    /// Of the graphics that pass `part`, where they are drawn at least `opaque`; `step` is how many pixels
    /// apart the eye looks.
    explicit Sight(const GraphicTest& part, float opaque = kFaint, int step = 2);
    /// As faint as a thing may be drawn for a child to see it: a ghost of a ring that shows where to put one.
    static constexpr float kFaint = 0.3f;

    /// Where they are drawn, on the screen or not; empty when they draw nothing.
    Rect area() const { return apart_.area; }
    /// Of the places where they would change the screen, were they drawn on top, the share where the screen
    /// shows them so; 0 where there are no such places.
    float share() const;
    /// The places where the screen shows them as they look, even where that is as what lies under them; or of
    /// those only the ones where their own colour passes `ownLook`.
    std::vector<Vec2> Seen(const PixelTest& ownLook = {}) const;

private:
    Renderer::Apart apart_;
    int footprint_ = 0, seenInFootprint_ = 0;
    std::vector<Vec2> seen_;  ///< From the area's corner.
};

}  // namespace playhouse
