/*
 * Turns a tolerance into lookup tables, one per channel, and spreads over a drawing from a seed
 * using them. SpreadFrom keeps a stack of pixel indices; each one popped grows into a whole run of
 * its row, and the rows above and below then supply new starting points. The mask being built
 * doubles as the record of visited pixels, which is what ends the search.
 */
#include "framework/paint/region.h"

#include <algorithm>
#include <utility>

namespace playhouse {

void ColourTest::AlsoAccept(Rgba colour, int tolerance) {
    const std::array<int, 4> channels{colour.r, colour.g, colour.b, colour.a};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // With tolerance 10, a channel of 250 accepts 240 to 255. Earlier entries stay set, so
        // repeated calls widen each channel separately.
        const int highest = std::min(channels[i] + tolerance, 255);
        for (int value = std::max(channels[i] - tolerance, 0); value <= highest; ++value)
            accepted_[i][value] = 1;
    }
}

std::optional<Rgba> RegionSource::ColourAt(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height || x + y * width >= std::ssize(colours))
        return std::nullopt;
    return colours[x + y * width];
}

LockMask SpreadFrom(int x, int y, const RegionSource& source, const ColourTest& test) {
    const auto colours = source.colours;
    const int width = source.width;
    LockMask region{width, source.height, std::vector<std::uint8_t>(width * source.height)};
    if (!source.ColourAt(x, y)) return region;

    const std::span open(region.open);
    const int end = static_cast<int>(std::min(colours.size(), open.size()));
    const auto joins = [&](int index) { return !open[index] && test.Accepts(colours[index]); };

    // Whole runs of a row are taken at once, which keeps to the order of memory.
    const int seed = x + y * width;
    std::vector<int> pending{seed};
    int reached = 0;
    while (!pending.empty()) {
        int first = pending.back();
        pending.pop_back();
        // An index may have been swallowed by another run since it was pushed.
        if (!joins(first)) continue;

        // Indices run on from row to row, so these bounds stop a run from wrapping round the
        // drawing's side.
        const int rowStart = first - first % width;
        const int rowEnd = std::min(rowStart + width, end);
        int last = first + 1;
        while (first > rowStart && joins(first - 1)) --first;
        while (last < rowEnd && joins(last)) ++last;
        std::fill(open.begin() + first, open.begin() + last, 1);
        reached += last - first;

        for (const int step : {-width, width}) {
            bool inRun = false;
            for (int i = std::max(first + step, 0); i < std::min(last + step, end); ++i) {
                const bool wasInRun = std::exchange(inRun, joins(i));
                // One index per stretch is enough, since popping it takes the whole stretch.
                if (inRun && !wasInRun) pending.push_back(i);
            }
        }
    }
    if (reached == 1) open[seed] = 0;
    return region;
}

}  // namespace playhouse
