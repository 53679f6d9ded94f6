/*
 * Stamps bitmap brushes, circles, rectangles and lines onto tiny drawings and compares the result
 * pixel by pixel. Most drawings are written as letters through grid::Surface, which turns additive
 * colours off so that paint replaces what it covers; the two blending tests start from a bare
 * PaintSurface to have it mixed in instead. The settings are put on the surface first, then a draw
 * function reads them from there and changes the surface's pixels, which Text turns back into
 * letters.
 */
#include <gmock/gmock.h>

#include <bit>

#include "framework/paint/bitmap_brushes_tools.h"
#include "framework/paint/vector_brushes_tools.h"
#include "tests/paint/grid.h"

namespace playhouse {
namespace {

using namespace grid;
using namespace BitmapBrushesTools;
using namespace VectorBrushesTools;

// The brush starts at the point less half its size, rounded down: 3 x 2 gives an offset of 1, 1.
// At 0, 0 only its lower right texels R and B are inside, and at 3, 3 only the upper left R and B.
// The other four points put the whole brush just past one edge each, where nothing may be drawn.
TEST(BitmapBrush, LandsOnItsCentreAndIsCutAtEveryEdge) {
    PaintSurface surface = Surface({"....", "....", "...."});
    surface.brushMode = BrushProperties::Simple;
    surface.customBrushBytes = Image({"RB#", "#RB"});
    for (const glm::ivec2 at : {glm::ivec2{0, 0}, {3, 3}, {-2, 1}, {5, 1}, {1, -1}, {1, 4}}) {
        DrawCustomBrush2(at.x, at.y, surface);
    }
    EXPECT_EQ(Text(surface.pixels), (Rows{"RB..", "....", "..RB"}));
}

// The brush's alphas are 0, 100, 101 and 255. Alpha 0 leaves the pixel as it was in each case.
// Simple with brush alpha copies from 101 upwards, so g is skipped and G is not; without it g is
// copied too. Pattern repeats its two texels along the row, giving # g # g, of which the first
// falls under the empty brush texel.
TEST(BitmapBrush, ReplacesFromTheSourceOfItsMode) {
    const std::tuple<BrushProperties, bool, std::string> cases[] = {
        {BrushProperties::Clear, true, ".   "},   {BrushProperties::Default, true, ".RRR"},
        {BrushProperties::Simple, true, "..GB"},  {BrushProperties::Simple, false, ".gGB"},
        {BrushProperties::Pattern, true, ".g#g"},
    };
    for (const auto& [mode, useBrushAlpha, expected] : cases) {
        PaintSurface surface = Surface({"...."});
        surface.brushMode = mode;
        surface.useCustomBrushAlpha = useBrushAlpha;
        surface.clearColor = {};
        surface.customBrushBytes = Image({" gGB"});
        surface.patternBrushBytes = Image({"#g"});
        DrawCustomBrush2(2, 0, surface);
        EXPECT_EQ(Text(surface.pixels), Rows{expected});
    }
}

// Column 1 and column 6 are open but hold opaque black, so they stay. Column 2 is black as well
// but fully transparent, so it counts as no outline and is painted.
TEST(BitmapBrush, LeavesLockedPixelsAndBlackOutlines) {
    for (const bool additive : {false, true}) {
        PaintSurface surface = Surface({".# ...#.."});
        surface.useAdditiveColors = additive;
        surface.canDrawOnBlack = false;
        surface.customBrushBytes = Image({"........."});
        surface.useLockArea = true;
        DrawCustomBrush2(4, 0, surface);
        EXPECT_EQ(surface.pixels, surface.undoPixels) << "there is no lock area yet";

        Lock(surface, {"oooxoxoox"});
        DrawCustomBrush2(4, 0, surface);
        EXPECT_EQ(Text(surface.pixels), Rows{"R#R.R.#R."});

        // The lock area still measures 9 x 1 while the drawing is now 2 x 2. Such an area must
        // block the stamp, not be indexed with the wrong size.
        surface.pixels = Picture({"..", ".."});
        DrawCustomBrush2(0, 1, surface);
        EXPECT_EQ(Text(surface.pixels), (Rows{"..", ".."})) << "the lock area is another drawing's";
    }
}

// Without brush alpha the weight is the paint's alpha times the strength, held to 1: 204/255 of a
// half is 0.4, so red goes from 100 to 100 + 81 * 0.4 = 132.4 and is stored as 132. Green falls
// from 200 to 136.4 and is stored as 136, so the fraction is dropped in both directions.
TEST(Brushes, BlendEveryChannelAndDropTheFraction) {
    struct Case {
        void (*stamp)(int, int, PaintSurface&);
        bool useBrushAlpha;
        float strength;
        Rgba expected;
    };
    const Case cases[] = {
        {DrawCustomBrush2, true, 0.01f, {131, 137, 10, 110}},  // 100/255, whatever the strength
        {DrawCustomBrush2, false, 0.5f, {132, 136, 10, 111}},  // 204/255 of a half
        {DrawCustomBrush2, false, 9, {181, 41, 10, 204}},      // never more than all
        {DrawCircle, true, 0.5f, {132, 136, 10, 111}},
        {DrawPatternCircle, true, 0.5f, {80, 210, 8, 59}},  // 100/255 of a half, toward the texel
    };
    for (const auto& [stamp, useBrushAlpha, strength, expected] : cases) {
        PaintSurface surface;
        surface.pixels = Pixels(7, 1, {100, 200, 10, 50});
        surface.paintColor = {181, 41, 10, 204};
        surface.customBrushBytes = surface.patternBrushBytes = Image({"ggggggg"});
        surface.useCustomBrushAlpha = useBrushAlpha;
        surface.brushAlphaStrength = strength;
        stamp(3, 0, surface);
        EXPECT_THAT(surface.pixels.all(), testing::Each(expected));
    }
}

// Column x of the brush has alpha x and row y of the drawing has the byte y in all four channels,
// so one stamp meets each pair once. Half of 256 is 128, which puts brush texel 0, 0 on pixel 0,
// 0.
TEST(BitmapBrush, BlendsExactlyForEveryAlphaAndByte) {
    Pixels brush(256, 256), drawing(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            brush.At(x, y).a = x;
            drawing.At(x, y) = std::bit_cast<Rgba>(y * 0x01010101u);
        }
    }
    PaintSurface surface;
    surface.pixels = drawing;
    surface.customBrushBytes = std::make_shared<Pixels>(brush);
    surface.paintColor = {255, 0, 85, 254};
    DrawCustomBrush2(128, 128, surface);

    for (int from = 0; from < 256; ++from) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            // Reference in whole numbers. The sum is never negative, so the division rounds down:
            // from 100 to 0 at alpha 100 is 15500 / 255 = 60.
            const auto toward = [&](int to) -> std::uint8_t {
                return (from * 255 + (to - from) * alpha) / 255;
            };
            ASSERT_EQ(surface.pixels.At(alpha, from),
                      (Rgba{toward(255), toward(0), toward(85), toward(254)}));
        }
    }
}

// The distance must be less than the radius, not equal to it. In row 4, three below the centre,
// column 4 gives 9 + 9 = 18 and is painted, while column 5 gives 9 + 16 = 25 and is not.
TEST(Circle, CoversWhatIsNearerThanItsRadius) {
    PaintSurface surface = Surface(Rows(7, "......."));
    surface.brushSize = 5;
    DrawCircle(1, 1, surface);
    EXPECT_EQ(Text(surface.pixels),
              (Rows{"RRRRRR.", "RRRRRR.", "RRRRRR.", "RRRRRR.", "RRRRR..", "RRRR...", "......."}));
}

TEST(Circle, KeepsToTheLockAreaAndIsRefusedOnAnOutline) {
    PaintSurface surface = Surface({"..#..."});
    surface.canDrawOnBlack = false;
    surface.patternBrushBytes = Image({"BgG"});
    Lock(surface, {"ooxxoo"});
    // The centre is on black, so the whole circle is refused, even over the open pixels around it.
    DrawCircle(2, 0, surface);
    DrawPatternCircle(2, 0, surface);
    EXPECT_EQ(Text(surface.pixels), Rows{"..#..."});

    // A centre outside the drawing is no reason to refuse; the part that reaches inside is drawn.
    DrawCircle(-1, -1, surface);
    EXPECT_EQ(Text(surface.pixels), Rows{"RR#.RR"});
    // The pattern reads B g G B g G along the row. Columns 1 and 4 fall on g, whose alpha of 100
    // is too low to be copied, so their red stays.
    DrawPatternCircle(4, 0, surface);
    EXPECT_EQ(Text(surface.pixels), Rows{"BR#.RG"});
}

// Rectangles look at neither lock nor outline: both black corners are overwritten although no lock
// area exists. Pattern texels are copied whatever their alpha, even the empty ones in row 1.
TEST(Rectangle, ReplacesEvenLockedAndProtectedPixels) {
    PaintSurface surface = Surface({"#...", "....", "...#"});
    surface.useAdditiveColors = surface.useLockArea = true;
    surface.canDrawOnBlack = false;
    surface.customBrushWidth = 3;
    surface.customBrushHeight = 2;
    surface.patternBrushBytes = Image({"Bg", "  "});
    DrawRectangle(0, 0, surface);
    DrawPatternRectangle(3, 2, surface);
    EXPECT_EQ(Text(surface.pixels), (Rows{"RR..", "..  ", "..Bg"}));
}

// A line stamps after skipping half the brush size in points, so size 1 stamps each point, 2 every
// second and 5 every third. From 6, 2 with size 5 the third and sixth points are 4, 1 and 1, 0.
// Size 6 needs a fourth point, which a line of three does not have.
TEST(Lines, StampOnEveryPointAfterTheSpacing) {
    const auto line = [](int brushSize, glm::vec2 start, glm::vec2 end) {
        PaintSurface surface = Surface(Rows(3, "......."));
        surface.customBrushBytes = Image({"."});
        surface.brushSize = brushSize;
        DrawLineWithBrush(start, end, surface);
        return Text(surface.pixels);
    };
    EXPECT_EQ(line(1, {0.9f, 0.9f}, {6.9f, 2.9f}), (Rows{"RR.....", "..RRR..", ".....RR"}));
    EXPECT_EQ(line(5, {6, 2}, {0, 0}), (Rows{".R.....", "....R..", "......."}));
    EXPECT_EQ(line(2, {3, 2}, {3, -5}), (Rows{".......", "...R...", "......."}));
    EXPECT_EQ(line(6, {0, 0}, {2, 0}), Rows(3, "......."));

    PaintSurface surface = Surface({"........"});
    surface.customBrushWidth = 1;
    // Half of 9 would skip four points and leave this line empty, so the height must not set the
    // spacing here.
    surface.customBrushHeight = 9;
    DrawLineWithVectorBrush({1, 0}, {3, 0}, surface);
    EXPECT_EQ(Text(surface.pixels), Rows{".RRR...."});
}

}  // namespace
}  // namespace playhouse
