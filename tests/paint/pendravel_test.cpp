/*
 * Runs the whole painting component in a scene with simulated pointer input and looks at the
 * texture that is shown. Pointer points are measured from the centre of the drawing, which is
 * enlarged four times, so pixel = (point + 200) / 4 on both axes, with y upwards. A stroke paints
 * through the engine and becomes a step of the undo manager, which redraws the engine's pixels
 * when a step is taken back or redone.
 */
#include <gmock/gmock.h>

#include "framework/paint/paint_undo_manager.h"
#include "framework/paint/paint_utils.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Rgba kPaper{9, 9, 9, 255};
constexpr Rgba kRedPaint{255, 0, 0, 255};

/// A drawing of 100 x 100 pixels, shown four times as large, whose mask opens its left half.
struct PendravelTest : EngineTest {
    PendravelTest() {
        Show([this](Node canvas) {
            const Node surface = canvas.RawPicture("Surface", {400, 400}, Texture::Make(100, 100, kPaper));
            engine = surface.Add<Pendravel>();
            undo = surface.Add<PaintUndoManager>();
            tip = canvas.Group("Tip").At(-100, 100);
        });
        // Only the first 50 columns are made white, so the lock area grown from 10, 10 is the left
        // half. It must be created after the mask has been set, because it is grown from it.
        Pixels mask(100, 100);
        for (int y = 0; y < 100; ++y) std::ranges::fill(mask.Row(y).first(50), Rgba{255, 255, 255, 255});
        engine->maskTex = Texture::Make(mask);
        engine->SetMaskTextureMode();
        engine->SetBitmapBrush(Texture::Make(30, 30, {255, 255, 255, 255}), BrushProperties::Default, false,
                               true, {1, 0, 0, 1}, true, true);
        engine->CreateAreaLockMask(10, 10);
        engine->drawEnabled = true;
    }

    // Reads the texture on the screen object, not the engine's own pixels, so a change that was
    // never passed on to the texture is noticed.
    Rgba Shown(int x, int y) const { return engine->object().Get<RawImage>()->texture->pixels().At(x, y); }

    Ref<Pendravel> engine;
    Ref<PaintUndoManager> undo;
    Ref<Object> tip;
};

// The one move goes from pixel 2 to pixel 97 in row 50. The brush reaches about 15 pixels to each
// side, so column 30 can only be red through the joining line. The line also crosses column 70,
// which is locked.
TEST_F(PendravelTest, AFastStrokeIsJoinedStaysInTheLockAreaAndCanBeUndoneAndRedone) {
    Down({-190, 0});
    Move({190, 0});
    Up();
    EXPECT_EQ(Shown(30, 50), kRedPaint);
    EXPECT_EQ(Shown(70, 50), kPaper);
    EXPECT_TRUE(engine->IsRaycastInsideMask({300, 700}));
    EXPECT_FALSE(engine->IsRaycastInsideMask({500, 700}) || engine->IsRaycastInsideMask({10, 10}));

    undo->UndoLastStep();
    EXPECT_EQ(Shown(30, 50), kPaper);
    undo->RedoLastStep();
    EXPECT_EQ(Shown(30, 50), kRedPaint);
}

// The tap lands on pixel 25, 25 and the stroke runs from 12, 87 to 25, 87, too far up for the two
// to overlap. That way the checks can tell one step from the other.
TEST_F(PendravelTest, AStrokeCutShortBySwitchingPaintingOffIsItsOwnStepAndCanBeUndoneAndRedone) {
    const std::pair<std::string_view, std::function<void()>> cuts[] = {
        {"drawing off", [&] { engine->drawEnabled = false; }},
        {"engine off", [&] { engine->SetEnabled(false); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // The second round starts with no steps, a blank drawing and both switches on again,
        // whatever the first cut turned off.
        undo->ClearSteps();
        engine->ClearImage();
        engine->SetEnabled(true);
        engine->drawEnabled = true;
        Tap({-100, -100});  // Low on the left; the stroke then runs high on the left.

        Down({-150, 150});
        Move({-100, 150});
        cut();
        // One frame lets the engine notice the cut. The steps are counted before the finger is
        // lifted, so it cannot be the lift that recorded the stroke.
        Frames(1);
        EXPECT_EQ(undo->history().steps().size(), 2u) << "recorded as soon as painting stopped";
        Up();

        undo->UndoLastStep();
        EXPECT_EQ(Shown(12, 87), kPaper);
        EXPECT_EQ(Shown(25, 87), kPaper);
        EXPECT_EQ(Shown(25, 25), kRedPaint) << "the stroke before it stays";
        undo->RedoLastStep();
        EXPECT_EQ(Shown(12, 87), kRedPaint);
        EXPECT_EQ(Shown(25, 87), kRedPaint);
        EXPECT_EQ(Shown(25, 25), kRedPaint);
    }
}

TEST_F(PendravelTest, AnUndoDuringAStrokeTakesBackThatStrokeOnly) {
    Tap({-100, -100});
    Down({-150, 150});
    Move({-100, 150});
    // The finger is still down here, so the unfinished stroke has to become a step before it can
    // be taken back. The lift that follows must not bring it back.
    undo->UndoLastStep();
    Up();
    EXPECT_EQ(Shown(12, 87), kPaper);
    EXPECT_EQ(Shown(25, 25), kRedPaint);

    undo->RedoLastStep();
    EXPECT_EQ(Shown(12, 87), kRedPaint);
    EXPECT_EQ(Shown(25, 25), kRedPaint);
}

// The tip at -100, 100 is over pixel 25, 75 while the tap is over 25, 25. With the alternative ray
// the tap only says when to paint, and the tip says where.
TEST_F(PendravelTest, PaintsUnderTheRaySourceAndOnlyWhileEnabled) {
    engine->useAlternativeRay = true;
    engine->raySource = tip;
    engine->drawEnabled = false;
    Tap({-100, -100});
    EXPECT_EQ(Shown(25, 75), kPaper);

    engine->drawEnabled = true;
    Tap({-100, -100});
    EXPECT_EQ(Shown(25, 75), kRedPaint);
    EXPECT_EQ(Shown(25, 25), kPaper);
}

TEST_F(PendravelTest, AStampIsRedrawnWhereItWasMadeThoughItsPointMoved) {
    std::vector<std::string> log;
    engine->log = [&](std::string_view line) { log.emplace_back(line); };
    // ImmediateDraw paints and returns the step without recording it, so the caller adds it. The
    // result may be empty and can be dereferenced here only because the tip is over the drawing.
    undo->AddStep(*engine->ImmediateDraw(*tip));
    // At a height of 600 the tip would be over row 200, off the drawing, so there is no step to
    // return. The redraw after the undo must use the place kept in the first step.
    tip->anchoredPosition = {0, 600};
    EXPECT_FALSE(engine->ImmediateDraw(*tip));
    Tap({-100, -100});
    undo->UndoLastStep();
    EXPECT_EQ(Shown(25, 75), kRedPaint);
    EXPECT_EQ(Shown(25, 25), kPaper);
    EXPECT_THAT(log, testing::Contains("Undo Immediate Draw CustomBrush Default"));

    // Redone, the stamp shows again at once.
    undo->UndoLastStep();
    EXPECT_EQ(Shown(25, 75), kPaper);
    undo->RedoLastStep();
    EXPECT_EQ(Shown(25, 75), kRedPaint);
}

// Each step is added before its change is made, so it holds the state to go back to: the move step
// keeps 5, 6 and 50 x 50 with no turn. Undoing the deletion shows the star again, and undoing the
// move puts it back in place.
TEST_F(PendravelTest, UndoingDecorationStepsTouchesOnlyTheirOwnDecorationAndNoPaint) {
    Ref<Object> selected;
    undo->selectDeco = [&](Object& decoration) { selected = decoration; };
    undo->releaseDeco = [&](Object& decoration) { selected = selected == decoration ? nullptr : selected; };
    Object& star = Node(*Find("Canvas")).Group("Star").At(5, 6).Size(50, 50).object();
    Tap({-100, -100});
    undo->AddStep(StepType::StickerCreated, star);
    undo->AddStep(StepType::StickerMoved, star);
    Node(star).At(70, 80).Size(90, 90).Turn(30);
    undo->AddStep(StepType::StickerDeleted, star);
    star.SetActive(false);

    undo->UndoLastStep();
    undo->UndoLastStep();
    EXPECT_TRUE(star.active() && selected == star && star.rotation == 0);
    EXPECT_EQ(star.localPosition(), Vec2(5, 6));
    EXPECT_EQ(star.size(), Vec2(50, 50));

    // With something else selected, undoing the star's creation must hide the star and leave the
    // selection as it is.
    selected = tip;
    undo->UndoLastStep();
    EXPECT_FALSE(star.active());
    EXPECT_TRUE(selected == tip && tip->active());
    EXPECT_EQ(Shown(25, 25), kRedPaint);
}

TEST_F(PendravelTest, WhatIsShownIsTheWholeDrawingAfterEachKindOfChange) {
    // Compares all pixels, so a texture that was refreshed in too small a region fails even where
    // the stroke itself looks right.
    const auto showsTheDrawing = [&] {
        return std::ranges::equal(engine->object().Get<RawImage>()->texture->pixels().all(),
                                  engine->pixels.all());
    };
    // Strokes far apart, with a frame between them, then a stamp.
    Down({-190, -190});
    Move({-10, 190});
    Frames(5);
    Move({-190, 100});
    Up();
    EXPECT_TRUE(showsTheDrawing());
    undo->AddStep(*engine->ImmediateDraw(*tip));
    EXPECT_TRUE(showsTheDrawing());

    engine->SetFloodFIllBrush({0, 0, 1, 1}, false);
    // Pixel 75, 25 is in the half that the lock area closes to the brush, but the fill still
    // paints there.
    Tap({100, -100});
    EXPECT_EQ(Shown(75, 25), (Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(showsTheDrawing());

    undo->UndoLastStep();
    EXPECT_TRUE(showsTheDrawing());
}

// Row 0 is the bottom row, so the red pixel goes from the lower right corner to the lower left,
// which makes 90 a clockwise turn.
TEST_F(PendravelTest, AQuarterTurnMovesEachCornerToTheNext) {
    Pixels corner(4, 4);
    corner.At(3, 0) = kRedPaint;
    EXPECT_EQ(PaintUtils::RotateTexture(*Texture::Make(corner), 90)->pixels().At(0, 0), kRedPaint);
}

}  // namespace
}  // namespace playhouse
