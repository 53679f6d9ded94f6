#pragma once

#include <vector>

#include "games/tattoo/stencil_pictures.h"

namespace playhouse {

/// A faint stencil that is being traced: each pixel that the needle's brush passes gets its full alpha back.
class Tracing {
public:
    Tracing(TextureRef faintStencil, Pixels brush);

    int total() const { return startStenicilDrawPoints; }
    int remaining() const { return remaining_; }
    float progress() const { return 1 - static_cast<float>(remaining_) / std::max(1, total()); }
    /// One pixel in a thousand may be missed.
    bool complete() const { return remaining_ * 1000 < total(); }
    /// Whether that pixel belongs to the drawing, and has yet to be traced.
    bool Misses(PixelPlace place) const;

    /// One stamp of the brush, centred there.
    void DrawTattoo(PixelPlace centre);

private:
    enum class Mark : char { Blank, Drawing, Traced };

    TextureRef stencil_;
    Pixels brush_;
    std::vector<Mark> textureProgress;
    int startStenicilDrawPoints = 0;
    int remaining_ = 0;
};

}  // namespace playhouse
