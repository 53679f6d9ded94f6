/*
 * Drives a scroll view with simulated touches and checks where its content comes to rest, how it
 * coasts and springs back, and how a grid changes its length. Swipe moves a pressed finger over
 * several frames and leaves it down, so a test must call Up to let go. `scrolled` turns the view's
 * position back into pixels for the checks.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

/// A row of 2000 pixels behind a window of 400.
class ScrollTest : public EngineTest {
protected:
    ScrollTest() {
        Show([this](Node canvas) { view = canvas.ScrollRow("List", {400, 200}, 2000); });
    }

    void Swipe(Vec2 step, int frames) {
        Down({0, 0});
        for (int i = 1; i <= frames; ++i) Move(step * static_cast<float>(i));
    }
    // The position runs from 0 to 1 over the 2000 - 400 = 1600 pixels that can scroll.
    float scrolled() const { return view->horizontalPosition() * 1600; }

    Ref<ScrollView> view;
};

TEST_F(ScrollTest, FollowsTheFingerAlongItsAxisAndStaysWhereItIsLeft) {
    // Holding still for a second before Up lets the speed die: 10 steps of 20 give 200 and no
    // fling.
    Swipe({-20, 5}, 10), Pass(1), Up(), Pass(1);
    EXPECT_NEAR(scrolled(), 200, 0.5);
    EXPECT_EQ(view->content->anchoredPosition.y, 0);
}

TEST_F(ScrollTest, CoastsAfterAFlingUntilItIsTouchedOrDisabled) {
    Swipe({-20, 0}, 10), Up(), Pass(0.3f);
    EXPECT_GT(scrolled(), 400);
    Tap({0, 0});
    EXPECT_EQ(view->velocity.x, 0);

    Swipe({-20, 0}, 10), Up();
    view->SetEnabled(false);
    const float stopped = scrolled();
    Swipe({-20, 0}, 5), Up();
    view->SetEnabled(true);
    Pass(1);
    EXPECT_EQ(scrolled(), stopped);
}

TEST_F(ScrollTest, GivesAtItsEndsAndSpringsBack) {
    Swipe({20, 0}, 10);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Up(), Pass(1);
    EXPECT_EQ(view->horizontalPosition(), 0);

    view->velocity.x = -9000;
    Pass(2);
    EXPECT_EQ(view->horizontalPosition(), 1);
    EXPECT_EQ(view->velocity.x, 0);

    view->elastic = false;
    Swipe({-20, 0}, 10);
    EXPECT_NEAR(scrolled(), 1600, 0.01);
}

TEST_F(ScrollTest, AGridFitsItsActiveCellsAndTheViewKnowsTheNewLength) {
    Node content = *view->content;
    GridLayout& grid = content.Add<GridLayout>();
    grid.cellSize = {100, 80};
    grid.spacing = {20, 10};
    grid.padding = {5, 15};
    grid.fixed = GridLayout::Fixed::Rows;
    grid.count = 2;
    grid.fitToCells = true;
    content.Group("Spare").Hidden();
    for (int i = 0; i < 9; ++i) content.Group(std::to_string(i));

    view->SetHorizontalPosition(0);
    // Nine cells in two rows take five columns: 5 * 100 + 4 * 20 + 2 * 5 = 590. The hidden group
    // comes first, so if it took a cell, "0" would sit in the second row.
    EXPECT_EQ(content->size(), Vec2(590, 200));
    EXPECT_LT(Distance(content["0"]->position() * kPixelsPerUnit, {-145, 45}), 0.01);
    EXPECT_LT(Distance(content["3"]->position() * kPixelsPerUnit, {-25, -45}), 0.01);
    view->SetHorizontalPosition(1);
    EXPECT_NEAR(content["8"]->position().x * kPixelsPerUnit, 145, 0.01);
}

}  // namespace
}  // namespace playhouse
