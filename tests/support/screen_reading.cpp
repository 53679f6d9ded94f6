/*
 * Measures screenshots as an eye might: shares of a rectangle, places, patches, and how much of
 * some graphics shows. The rectangle measures go through `EachPixel`, which visits only pixels
 * inside the picture but counts the places outside too, so a rectangle that sticks out gets a
 * lower share. `Sight` does its comparing once, in its constructor, and its methods only read the
 * result.
 */
#include "tests/support/screen_reading.h"

#include <glm/common.hpp>

namespace playhouse {
namespace {

/// Calls `visit` with each pixel of the rectangle inside the picture, every `step` pixels, and returns how
/// many places the rectangle has at that step, inside the picture or not.
int EachPixel(const Pixels& picture, Rect area, int step, const std::function<void(int x, int y)>& visit) {
    int places = 0;
    // The far edge is left out: from 0 to 10 at step 4 it looks at 0, 4 and 8. The step must be
    // above 0, or the loop would not end.
    for (int y = static_cast<int>(area.min.y); y < area.max.y; y += step) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; x += step) {
            ++places;
            if (picture.Contains(x, y)) visit(x, y);
        }
    }
    return places;
}

// The widest gap in a single channel, so that a strong change in one is not averaged away by the
// others.
float Difference(Rgba a, Rgba b) {
    const Color off = ToColor(a) - ToColor(b);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)});
}

/// Over the frame with and without what is looked at, this little difference is no difference to a child.
constexpr float kSameLook = 0.08f;

// Blends by the top's alpha and gives an opaque pixel: a channel of 200 at alpha 128 over 100
// comes to 150.
Rgba Over(Rgba top, Rgba bottom) {
    const float alpha = top.a / 255.f;
    const auto mix = [alpha](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a * alpha + b * (1 - alpha)));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

}  // namespace

PixelTest Near(Color color, float tolerance) {
    return [color, tolerance](Rgba pixel) {
        const Color off = ToColor(pixel) - color;
        return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < tolerance;
    };
}

float Share(const Pixels& picture, Rect area, const PixelTest& passes) {
    int passing = 0;
    const int places =
        EachPixel(picture, area, 1, [&](int x, int y) { passing += passes(picture.At(x, y)); });
    // A rectangle without places gives 0 instead of dividing by zero.
    return places ? static_cast<float>(passing) / places : 0;
}

float ShareChanged(const Pixels& before, const Pixels& after, Rect area, float tolerance) {
    int changed = 0;
    const int places = EachPixel(after, area, 1, [&](int x, int y) {
        // A pixel that only `after` has counts as changed; one outside `after` is not visited, and
        // so counts as unchanged.
        changed += !before.Contains(x, y) || Difference(before.At(x, y), after.At(x, y)) > tolerance;
    });
    return places ? static_cast<float>(changed) / places : 0;
}

float Evenness(const Pixels& picture, Rect area, float tolerance) {
    Color sum{0, 0, 0, 0};
    int inside = 0;
    EachPixel(picture, area, 1, [&](int x, int y) {
        sum = sum + ToColor(picture.At(x, y));
        ++inside;
    });
    if (inside == 0) return 0;
    // The mean is taken from the pixels inside the picture, but `Share` divides by all the places,
    // so an even area that lies half outside gives about 0.5.
    return Share(picture, area, Near(sum * (1.f / inside), tolerance));
}

std::vector<Vec2> Matching(const Pixels& picture, Rect area, const PixelTest& passes, int step) {
    std::vector<Vec2> found;
    EachPixel(picture, area, step, [&](int x, int y) {
        if (passes(picture.At(x, y))) found.emplace_back(x, y);
    });
    return found;
}

// This is a mean of places, so it may itself fail the test: two equal spots at x 100 and 300 give
// 200 between them.
std::optional<Vec2> CentreOf(const Pixels& picture, Rect area, const PixelTest& passes, int step) {
    const std::vector<Vec2> found = Matching(picture, area, passes, step);
    if (found.empty()) return {};
    Vec2 sum{0};
    for (const Vec2 place : found) sum = sum + place;
    return sum * (1.f / found.size());
}

Sight::Sight(const GraphicTest& part, float opaque, int step) : apart_(Screen().LookApart(part)) {
    const Pixels& alone = apart_.alone;
    for (int y = 0; y < alone.height(); y += step) {
        for (int x = 0; x < alone.width(); x += step) {
            const Rgba own = alone.At(x, y), under = apart_.without.At(x, y);
            // With `opaque` at 0.3 the limit is 76.5, so an alpha of 77 is looked at and 76 is
            // not.
            if (own.a < opaque * 255) continue;
            const Rgba drawn = Over(own, under);
            // What the frame would show here with nothing on top is worked out from the two other
            // pictures, then compared with what it does show.
            const bool shown = Difference(apart_.with.At(x, y), drawn) <= kSameLook;
            // Noted before the test below, so a red thing on the same red is among the seen places
            // without counting in the share.
            if (shown) seen_.emplace_back(x, y);
            // Where it would look no different from what lies under it, nothing tells whether it is there.
            if (Difference(drawn, under) <= kSameLook) continue;
            ++footprint_;
            seenInFootprint_ += shown;
        }
    }
}

float Sight::share() const {
    return footprint_ ? static_cast<float>(seenInFootprint_) / footprint_ : 0;
}

std::vector<Vec2> Sight::Seen(const PixelTest& ownLook) const {
    std::vector<Vec2> found;
    for (const Vec2 place : seen_) {
        // The places are kept from the area's corner, which is how `alone` is indexed; the corner
        // is added only to what is returned. An empty `ownLook` lets every place through.
        if (!ownLook || ownLook(apart_.alone.At(static_cast<int>(place.x), static_cast<int>(place.y))))
            found.push_back(apart_.area.min + place);
    }
    return found;
}

Rect LargestPatch(const Pixels& picture, const PixelTest& passes, int step) {
    // Rounded up so that the last columns and rows are looked at: a width of 100 at step 8 gives
    // 13 columns, the last at x 96.
    const int columns = (picture.width() + step - 1) / step, rows = (picture.height() + step - 1) / step;
    std::vector<bool> seen(columns * rows);
    const auto passesAt = [&](int column, int row) { return passes(picture.At(column * step, row * step)); };
    Rect largest;
    int largestSize = 0;
    for (int start = 0; start < columns * rows; ++start) {
        if (seen[start] || !passesAt(start % columns, start / columns)) continue;
        // Flood the patch from here.
        seen[start] = true;
        std::vector<int> open{start};
        // Starts inside out, so that the first place sets both corners.
        Rect patch{Vec2(picture.width()), Vec2(0)};
        int size = 0;
        while (!open.empty()) {
            const int place = open.back();
            open.pop_back();
            const int column = place % columns, row = place / columns;
            ++size;
            patch.min = glm::min(patch.min, Vec2(column, row) * float(step));
            // Each place stands for a whole step-sized square, so the patch may reach past the
            // picture's edge, as to 104 in a width of 100.
            patch.max = glm::max(patch.max, Vec2(column + 1, row + 1) * float(step));
            // Places that touch only at a corner belong to different patches.
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int c = column + dc, r = row + dr, next = r * columns + c;
                // The bounds must be tested first, since `next` is a valid index only inside the
                // grid.
                if (c < 0 || c >= columns || r < 0 || r >= rows || seen[next] || !passesAt(c, r)) continue;
                // Marked when it is queued, not when it is taken out, so that no place is counted
                // twice.
                seen[next] = true;
                open.push_back(next);
            }
        }
        // Patches are ranked by their number of places, not by their rectangle; among equals the
        // first one found stays.
        if (size > largestSize) std::tie(largest, largestSize) = std::pair{patch, size};
    }
    return largest;
}

Pixels NewSince(const Pixels& now, std::initializer_list<const Pixels*> earlier, float tolerance) {
    constexpr Rgba kNew{255, 255, 255, 255};
    Pixels marked(now.width(), now.height());
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            // A place outside an earlier picture counts as different from it, and with no earlier
            // pictures every pixel is new.
            const bool isNew = std::ranges::all_of(earlier, [&](const Pixels* then) {
                return !then->Contains(x, y) || Difference(then->At(x, y), now.At(x, y)) > tolerance;
            });
            if (isNew) marked.At(x, y) = kNew;
        }
    }
    return marked;
}

}  // namespace playhouse
