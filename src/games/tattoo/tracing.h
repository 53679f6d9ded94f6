#pragma once

#include <vector>

#include "games/tattoo/stencil_pictures.h"

namespace playhouse {

/// A faint stencil that is being traced: each pixel that the needle's brush passes gets its full alpha back.
class Tracing {
public:
    Tracing(TextureRef faintStencil, const Pixels& brush);

    int total() const { return startStenicilDrawPoints; }
    int remaining() const { return remaining_; }
    float progress() const { return 1 - static_cast<float>(remaining_) / std::max(1, total()); }
    /// One pixel in a thousand may be missed.
    bool complete() const { return remaining_ * 1000 < total(); }
    /// Whether the next of so many drops that tracing leaves is due, that many having been left already. They
    /// come evenly as the tracing goes on, the last when a share of that size is left.
    bool DropDue(int bloodDropsCount, int bloodDropsRandomCount) const {
        const int bloodCreateStep = total() / bloodDropsRandomCount;
        return remaining_ < bloodCreateStep * (bloodDropsRandomCount - bloodDropsCount - 1);
    }
    /// Whether that pixel belongs to the drawing, and has yet to be traced.
    bool Misses(PixelPlace place) const;

    /// One stamp of the brush, centred there.
    void DrawTattoo(PixelPlace centre);

private:
    enum class Mark : char { Blank, Drawing, Traced };

    TextureRef stencil_;
    PixelPlace brushCorner_;              ///< From the centre of a stamp.
    std::vector<PixelPlace> brushSpots_;  ///< The brush's pixels that show, from its corner.
    std::vector<Mark> textureProgress;
    int startStenicilDrawPoints = 0;
    int remaining_ = 0;
};

}  // namespace playhouse
