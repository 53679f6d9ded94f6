/*
 * Checks how an area is grown from a seed pixel, both as a lock area that limits later painting
 * and as a flood fill that paints it at once. The drawing or the mask layer serves as source, with
 * or without a threshold, as the surface's settings or the chosen fill function decide. Expected
 * areas are written as o and x, expected drawings as colour letters.
 */
#include <gmock/gmock.h>

#include "framework/paint/flood_fill_tools.h"
#include "tests/paint/grid.h"

namespace playhouse {
namespace {

using namespace grid;
using namespace FloodFillTools;

// The layer that should not be read keeps .#.#.#, which would open column 0 alone, so a mix-up of
// sources shows. With the threshold - at 127 opens and = at 126 does not; without it M opens, as
// each of its channels matches white or the paint. The last white pixels stay closed because
// nothing open leads to them.
TEST(LockArea, EachVariantHasItsOwnSourceAndTest) {
    const std::tuple<bool, bool, Rows, Rows> cases[] = {
        {false, false, {"..RM-."}, {"ooooxx"}}, {true, false, {"..RM-."}, {"ooooxx"}},
        {false, true, {"..R-=."}, {"ooooxx"}},  {true, true, {"..-=.."}, {"oooxxx"}},
        {true, true, {"..-R.."}, {"oooxxx"}},  // The only one in which the paint colour does not count.
    };
    for (const auto& [maskOnly, threshold, source, expected] : cases) {
        PaintSurface surface = Surface({".#.#.#"});
        surface.maskPixels = surface.pixels;
        (maskOnly ? surface.maskPixels : surface.pixels) = Picture(source);
        surface.useMaskLayerOnly = maskOnly;
        surface.useThreshold = threshold;
        surface.CreateAreaLockMask(0, 0);
        EXPECT_EQ(Text(*surface.lockMaskPixels), expected) << source[0];
    }
}

// Pixel 5, 0 is reached only by going down column 2, along row 3 and up again. Its follower in
// memory is 0, 1, which must stay closed: rows do not join at the edge, and its open neighbour 1,
// 0 touches it by a corner only.
TEST(LockArea, WindsRoundCornersButNotDiagonallyOrOverTheEdge) {
    PaintSurface surface = Surface({"#...#.", ".#.#..", "##.#.#", ".#...#"});
    surface.CreateAreaLockMask(1, 0);
    EXPECT_EQ(Text(*surface.lockMaskPixels), (Rows{"xoooxo", "xxoxoo", "xxoxox", "xxooox"}));
}

// The first seed opens the area; the others are black or outside and must leave it alone. Pixel 4,
// 0 is white with no open neighbour, and then even the seed stays closed.
TEST(LockArea, ARefusedSeedKeepsTheOldAreaAndALoneSeedOpensNothing) {
    PaintSurface surface = Surface({"..##."});
    surface.canDrawOnBlack = false;
    for (const glm::ivec2 seed : {glm::ivec2{0, 0}, {2, 0}, {-1, 0}, {5, 0}, {0, 1}, {0, -1}}) {
        surface.CreateAreaLockMask(seed.x, seed.y);
        EXPECT_EQ(Text(*surface.lockMaskPixels), Rows{"ooxxx"});
    }
    surface.CreateAreaLockMask(4, 0);
    EXPECT_EQ(Text(*surface.lockMaskPixels), Rows{"xxxxx"});
}

TEST(LockArea, AMaskOfAnotherSizeIsSafe) {
    PaintSurface surface = Surface(Rows(3, "..."));
    surface.useMaskLayerOnly = true;
    surface.CreateAreaLockMask(0, 0);
    EXPECT_FALSE(surface.lockMaskPixels);

    surface.maskPixels = Pixels(2, 2, kWhite);
    surface.CreateAreaLockMask(0, 0);
    surface.CreateAreaLockMask(2, 2);
    FillBySettings(2, 2, surface);
    // The mask is read by the drawing's running index, so its four pixels stand for indices 0 to
    // 3: the whole of row 0 and the first pixel of row 1. Seed 2, 2 is index 8, past the mask's
    // end, and changes nothing.
    EXPECT_EQ(Text(*surface.lockMaskPixels), (Rows{"ooo", "oxx", "xxx"}));

    surface.maskPixels = Pixels(9, 9, kWhite);
    FillBySettings(2, 2, surface);
    EXPECT_EQ(Text(surface.pixels), Rows(3, "RRR"));
}

// Seeds -1 and 7 are outside and 6 is black, so only the last seed may paint. Plain FloodFill is
// the one that leaves the lock area unset.
TEST(FloodFills, PaintTheirOwnRegionUnlessTheSeedIsRefused) {
    const std::tuple<void (*)(int, int, PaintSurface&), std::string, bool> cases[] = {
        {FloodFill, "R-=...#", false},
        {FloodFillWithTreshold, "RR=...#", true},
        {FloodFillAutoMaskWithThreshold, "RR=...#", true},
        {FloodFillMaskOnly, "RRR...#", true},
        {FloodFillMaskOnlyWithThreshold, "RRRR..#", true},
    };
    for (const auto& [fill, expected, replacesLock] : cases) {
        PaintSurface surface = Surface({".-=...#"});
        surface.maskPixels = Picture({"...-=.#"});
        surface.canDrawOnBlack = false;
        for (const int x : {-1, 7, 6, 0}) fill(x, 0, surface);
        EXPECT_EQ(Text(surface.pixels), Rows{expected});
        EXPECT_EQ(surface.lockMaskPixels != nullptr, replacesLock);
    }
}

}  // namespace
}  // namespace playhouse
