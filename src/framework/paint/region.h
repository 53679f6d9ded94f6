#pragma once

#include <array>
#include <cstdint>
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
        // Without branches: a fill asks this of every pixel it reaches.
        return (accepted_[0][colour.r] & accepted_[1][colour.g] & accepted_[2][colour.b] &
                accepted_[3][colour.a]) != 0;
    }

private:
    std::array<std::array<std::uint8_t, 256>, 4> accepted_{};  ///< 1 for each accepted value of a channel.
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
