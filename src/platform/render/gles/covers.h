#pragma once

#include <vector>

#include "platform/render/polygon.h"

namespace playhouse {

/// In square pixels: to save less drawing than this is not worth the extra triangles.
inline constexpr float kWorthCutting = 100 * 100;

/// The large upright rectangles of the screen that will be painted over with something opaque, such as a
/// curtain or a popup's panel. Overdraw is what costs a software renderer, so nothing is drawn behind them.
class Covers {
public:
    /// `zoom` is the number of the target's pixels to one of the screen's.
    explicit Covers(float zoom) : zoom_(zoom) {}

    /// Ignores a shape that is small or slanted.
    void Add(const Polygon& opaque);
    /// The pieces of a shape that are still worth drawing. The seams between them are hard.
    std::vector<Polygon> Uncovered(Polygon shape) const;

private:
    float zoom_;
    std::vector<Rect> rects_;
};

}  // namespace playhouse
