/*
 * Works on small pictures built by hand, so that expected values can be traced from the pixels set
 * in each test. A stencil is turned into a mask, an overlay of dark lines and a finished image,
 * and tracings are stamped with a brush to see what is counted. The last tests cover the limits
 * for an erased tattoo and the reading of a damaged unlock list.
 */
#include <gmock/gmock.h>

#include "games/tattoo/tattoo_game_data.h"
#include "games/tattoo/tracing.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Rgba kSolidWhite{255, 255, 255, 255};

using TattooStencil = EngineTest;

TEST_F(TattooStencil, ItsPicturesKeepLinesDarkAndEdgesSoft) {
    Pixels stencil(2, 2);
    stencil.At(0, 0) = {230, 230, 230, 240};
    stencil.At(1, 0) = {230, 230, 230, 76};
    stencil.At(0, 1) = {25, 25, 25, 255};

    EXPECT_EQ(SeedOf(stencil), PixelPlace(0, 1));
    const Pixels mask = GenerateMaskTexture2D(stencil)->pixels();
    EXPECT_EQ(mask.At(0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(mask.At(0, 1), kSolidWhite);

    const Pixels lines = GenerateStencil_BlackDetailsOverlayTexture2D(stencil)->pixels();
    EXPECT_NEAR(lines.At(0, 1).a, 161, 1);
    EXPECT_EQ(lines.At(1, 0), (Rgba{0, 0, 0, 76}));

    const Pixels ink = WithWeakLines(stencil);
    EXPECT_EQ(ink.At(0, 1), (Rgba{25, 25, 25, 153}));
    const Pixels finished = CombineImages(ink, lines)->pixels();
    // Plain alpha blending of 153 and about 161 would give about 217, so the full 255 shows that
    // the two layers add up more strongly than that.
    EXPECT_EQ(finished.At(0, 1).a, 255);
    EXPECT_EQ(finished.At(1, 0).a, 76);
    EXPECT_FALSE(CombineImages(ink, Pixels(2, 3)));
}

TEST_F(TattooStencil, TracingDarkensEachPixelOnceAndIsCutAtTheEdge) {
    const TextureRef faint = GenerateStencilTexture2D(Pixels(kStencilSide, kStencilSide, {0, 0, 0, 100}));
    Tracing tracing(faint, Pixels(48, 48, kSolidWhite));
    tracing.DrawTattoo({255, 255});
    // Stamping the same place again must change neither the count nor the darkness. The 48-pixel
    // brush starts 24 before its centre, at 231, so 25 columns and rows from 231 to 255 count, and
    // 230 is missed.
    tracing.DrawTattoo({255, 255});
    EXPECT_EQ(tracing.total() - tracing.remaining(), 25 * 25);
    EXPECT_NEAR(faint->pixels().At(231, 231).a, 100, 2);
    EXPECT_TRUE(tracing.Misses({230, 231}));
}

TEST_F(TattooStencil, DropsComeEvenlyAndTheLastMayComeWithTheEnd) {
    // 10,000 pixels to trace and five drops planned: one is due below 8,000, 6,000, 4,000 and 2,000 left.
    Tracing tracing(GenerateStencilTexture2D(Pixels(100, 100, kSolidWhite)), Pixels(48, 48, kSolidWhite));
    struct Stroke {
        std::vector<PixelPlace> stamps;
        int dropsLeft;  ///< How many are due one after the other.
    };
    // A whole stamp covers 48 * 48 = 2,304 pixels, leaving 7,696 and then 5,392. In the last
    // stroke two more whole stamps leave 784, and the five cut at the edge cover 4 * 192 + 16 =
    // 784.
    const std::vector<Stroke> strokes{
        {{}, 0},
        {{{24, 24}}, 1},
        {{{72, 24}}, 1},
        {{{24, 72}, {72, 72}, {24, 120}, {72, 120}, {120, 24}, {120, 72}, {120, 120}}, 2},
    };
    int dropsCount = 0;
    for (const Stroke& stroke : strokes) {
        for (const PixelPlace centre : stroke.stamps) tracing.DrawTattoo(centre);
        for (int drop = 0; drop < stroke.dropsLeft; ++drop) EXPECT_TRUE(tracing.DropDue(dropsCount++, 5));
        EXPECT_FALSE(tracing.DropDue(dropsCount, 5)) << tracing.remaining();
    }
    EXPECT_TRUE(tracing.complete());
}

TEST_F(TattooStencil, TheLaserMayLeaveAFewSpecks) {
    Pixels tattoo(20, 20, {15, 255, 255, 255});
    // Of the 400 pixels, 149 have a red of 16 and pass; one more makes 150 and fails. A red of 15
    // does not count, whatever the other channels hold.
    std::ranges::fill(tattoo.all().last(149), Rgba{16, 0, 0, 0});
    EXPECT_TRUE(IsErased(tattoo));
    tattoo.At(1, 0).r = 16;
    EXPECT_FALSE(IsErased(tattoo));
}

TEST_F(TattooStencil, ADamagedUnlockListOpensOnlyWhatItNames) {
    std::array<bool, 4> unlocked{false, true};
    // Entry 1 stays open though the list does not name it, and numbers outside the four entries
    // are passed over.
    TattooGameData::SetUnlockedFromString(unlocked, "-1;;x;3;40;99999999999999;");
    EXPECT_THAT(unlocked, testing::ElementsAre(true, true, false, true));
}

}  // namespace
}  // namespace playhouse
