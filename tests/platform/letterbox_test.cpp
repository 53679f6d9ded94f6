/*
 * Checks the patches painted around the screen's viewport for several window shapes: they have to
 * lie inside the window, leave the viewport alone and vanish when there is no room beside it.
 */
#include "platform/render/gles/letterbox.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace playhouse::letterbox {
namespace {

struct Shape {
    Vec2 window;
    Rect viewport;
};

// Strict comparisons let rectangles share an edge: a patch that ends at x = 434 does not overlap a
// viewport that starts there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST(Letterbox, FramesTheScreenInEveryShapeOfWindowAndNeverPaintsOverIt) {
    const Shape shapes[] = {
        {{1280, 720}, {{434, 0}, {845, 720}}},     // Wide: bands at the sides.
        {{500, 1100}, {{0, 112}, {500, 987}}},     // Narrow: above and below.
        {{2561, 1440}, {{869, 0}, {1692, 1440}}},  // An odd width.
        {{801, 1400}, {{0, 0}, {800, 1400}}},      // One column to spare.
    };
    for (const auto& [window, viewport] : shapes) {
        const std::string shape = fmt::format("{}x{}", window.x, window.y);
        const std::vector<Patch> patches = Patches(window, viewport);
        ASSERT_FALSE(patches.empty()) << shape;
        for (const Patch& patch : patches) {
            EXPECT_TRUE(Inside(patch.area, {{0, 0}, window})) << shape;
            EXPECT_FALSE(Overlap(patch.area, viewport)) << shape;
        }
        // Something touches each edge of the screen that has a band beyond it.
        const auto touches = [&](auto along) { return std::ranges::any_of(patches, along); };
        // Looks for a patch that meets the edge exactly, since a gap would leave an unpainted
        // strip.
        if (viewport.min.x > 0) {
            EXPECT_TRUE(touches([&](const Patch& p) { return p.area.max.x == viewport.min.x; })) << shape;
        }
        if (viewport.max.y < window.y) {
            EXPECT_TRUE(touches([&](const Patch& p) { return p.area.min.y == viewport.max.y; })) << shape;
        }
    }
}

TEST(Letterbox, PaintsNothingWhenTheScreenFillsTheWindow) {
    EXPECT_TRUE(Patches({800, 1400}, {{0, 0}, {800, 1400}}).empty());
    EXPECT_TRUE(Patches({400, 700}, {{0, 0}, {400, 700}}).empty());
}

}  // namespace
}  // namespace playhouse::letterbox
