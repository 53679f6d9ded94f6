#pragma once

#include <cstdint>
#include <vector>

namespace playhouse {

/// A set of the pixels of a drawing: where paint may go, or what a fill reached.
struct LockMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> open;  ///< One byte a pixel, row by row: 1 inside the set, else 0.

    bool IsOpen(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height && open[x + y * width] == 1;
    }
};

}  // namespace playhouse
