/*
 * Feeds a Painter with mouse and touch frames and checks which pixels are stamped and when a step
 * is handed over. Each call is one frame: the painter compares it with the frame before to tell a
 * slow move from a fast one, a rest or a lift. Strokes paint the surface at once, while the step
 * reaches the callback only when the stroke ends.
 */
#include "framework/paint/painter.h"

#include <gmock/gmock.h>

#include "tests/paint/grid.h"

namespace playhouse {
namespace {

using namespace grid;
using enum PaintTouch::Phase;

/// A one-pixel brush on a single row. Moves of more than 2 pixels are fast; lines stamp every other pixel.
class PainterTest : public testing::Test {
protected:
    PainterTest() {
        surface.customBrushBytes = Image({"."});
        surface.brushSize = 2;
    }

    static PaintHit At(float x) { return glm::vec2{x, 0}; }
    void Press(PaintHit hit) { painter.MousePaint({.wentDown = true, .held = true, .hit = hit}); }
    void Move(PaintHit hit) { painter.MousePaint({.held = true, .moving = true, .hit = hit}); }
    // A frame with nothing held ends the stroke, which is when its step is passed on.
    void Lift() { painter.MousePaint({}); }
    void Touch(std::vector<PaintTouch> touches) { painter.TouchPaint(touches); }
    std::string Row() const { return Text(surface.pixels)[0]; }

    PaintSurface surface = Surface({".........."});
    std::vector<UStep> steps;
    Painter painter{surface, [this](UStep step) { steps.push_back(std::move(step)); }};
};

// From 0 to 2 is not fast, so column 1 stays white. From 2 to 6 is, and the line stamps its second
// and fourth points, 3 and 5, before the stamp at 6. The jump to 9 is not marked as moving, so it
// gets a stamp but no line.
TEST_F(PainterTest, JoinsFastMovesOfAFingerOnly) {
    Press(At(0));
    Move(At(2));
    Move(At(6));
    painter.MousePaint({.held = true, .moving = false, .hit = At(9)});
    EXPECT_EQ(Row(), "R.RR.RR..R");
    EXPECT_TRUE(steps.empty());
    Lift();
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(PainterTest, NeverJoinsAcrossALiftOrATripOutside) {
    surface.useAdditiveColors = true;
    Press(At(0));
    Move({});
    Move(At(4));
    // A new press while a stroke is open closes the old one first, which makes two steps in the
    // end. As this press is outside, the move to 9 has no point to be joined to.
    Press({});  // The lift went unseen.
    Move(At(9));
    Lift();
    EXPECT_EQ(Row(), "R...R....R");
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(PainterTest, AtRestOnlyAdditiveColourIsStampedAgainButEveryPressPaints) {
    Press(At(1));
    surface.paintColor = kBlue;
    Move(At(1));
    EXPECT_EQ(surface.pixels.At(1, 0), kRed);
    Lift();
    Press(At(1));
    EXPECT_EQ(surface.pixels.At(1, 0), kBlue);

    surface.useAdditiveColors = true;
    surface.useCustomBrushAlpha = false;
    Press(At(5));
    Move(At(5));
    // Two stamps of half strength: white's 255 goes to 127 and then to 63, fractions dropped.
    EXPECT_EQ(surface.pixels.At(5, 0), (Rgba{63, 63, 255, 255}));
}

// A plain 1 * 10 would give column 10, one past the end.
TEST_F(PainterTest, TheFarEdgeIsTheLastPixel) {
    Press(surface.PixelAt({1, 1}));
    EXPECT_EQ(Row(), ".........R");
}

// Finger 20 leaves no paint at column 7, while 19 still counts. Finger 0 moves four pixels and is
// stamped twice at column 4 with no line between, hence 63; finger 19 moves one pixel and is
// stamped once, hence 127. All fingers share one step, handed over when none is left.
TEST_F(PainterTest, EachTouchHasItsOwnStrokeAndStampsTwiceAfterAFastMove) {
    surface.useAdditiveColors = true;
    surface.useCustomBrushAlpha = false;
    Touch({{20, Began, At(7)}, {0, Began, At(0)}, {19, Began, At(9)}});
    Touch({{0, Moved, At(4)}, {19, Moved, At(8)}, {20, Ended, At(7)}});
    EXPECT_EQ(Row(), "?...?...??");
    EXPECT_EQ(surface.pixels.At(4, 0).g, 63);
    EXPECT_EQ(surface.pixels.At(8, 0).g, 127);
    EXPECT_TRUE(steps.empty());
    Touch({});
    EXPECT_EQ(steps.size(), 1u);
}

// Column 4 lies outside the area of the first finger. The second one replaces that area when it
// begins, yet the resting first finger does not paint there afterwards.
TEST_F(PainterTest, ATouchLocksTheAreaItBeginsIn) {
    surface.pixels = Picture({"...#..."});
    surface.useLockArea = true;
    Touch({{0, Began, At(2)}});
    Touch({{0, Moved, At(4)}});
    Touch({{0, Stationary, At(4)}, {1, Began, At(6)}});
    EXPECT_EQ(Row(), "..R#..R");
}

// Each edge reaches one pixel beyond the core, so the edge drawn for column 4 also covers column
// 3. The red there survives only if the core is drawn over the edges again.
TEST_F(PainterTest, ALineKeepsItsCoreAboveItsEdge) {
    surface.pixels = Pixels(8, 3, kWhite);
    surface.isLinePaint = true;
    surface.brushSize = surface.lineEdgeSize = 1;
    surface.lineEdgePattern = Image({"#"});
    Press(glm::vec2{1, 1});
    for (const float x : {3, 4, 5}) Move(glm::vec2{x, 1});
    EXPECT_EQ(Text(surface.pixels), (Rows{"#######.", "#RRRRR#.", "#######."}));
}

}  // namespace
}  // namespace playhouse
