#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/paint/lock_mask.h"
#include "platform/render/pixels.h"

namespace playhouse {

/// Which colours a fill spreads over. Each channel is judged by itself.
class ColourTest {
public:
    ColourTest(Rgba colour, int tolerance) { AlsoAccept(colour, tolerance); }

    void AlsoAccept(Rgba colour, int tolerance);

    bool Accepts(Rgba colour) const {
        return accepted_[0][colour.r] & accepted_[1][colour.g] & accepted_[2][colour.b] &
               accepted_[3][colour.a];
    }

private:
    std::array<std::array<bool, 256>, 4> accepted_{};
};

/// The colours that a fill looks at, laid over a drawing. They may run out before the drawing does.
struct RegionSource {
    std::span<const Rgba> colours;
    int width = 0;
    int height = 0;

    std::optional<Rgba> ColourAt(int x, int y) const;
};

/// The search behind every lock area and flood fill: the accepted pixels that can be reached from a
/// seed, sideways and up and down. The seed is among them only when a neighbour leads back to it.
LockMask SpreadFrom(int x, int y, const RegionSource& source, const ColourTest& test);

}  // namespace playhouse
