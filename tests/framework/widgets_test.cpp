/*
 * Drives widgets in small scenes: a list that snaps to one item, a sizer that stacks children, and
 * buttons that must tell a press from a drag. The list tests share one path: ShowList builds the
 * list and its two buttons, a tap or a drag moves it, and ExpectRestingOn waits and then checks
 * item, scale and buttons together. The remaining tests each build a scene of their own.
 */
#include "framework/widgets/buttons.h"
#include "framework/widgets/dynamic_content_size.h"
#include "framework/widgets/scroll_rect_snap_controller.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kBackward{-300, -500}, kForward{300, -500};

struct SnapList : EngineTest {
    void ShowList(bool horizontal) {
        Show([&](Node canvas) {
            const Node content = canvas.ScrollRow("Window", {200, 200}, 200)["Content"].With<GridLayout>();
            for (int n = 0; n < 3; ++n) content.Group("Item");
            list = content.Add<ScrollRectSnapController>();
            list->horizontalList = horizontal;
            // An item measures 200 and the spacing is 20 either way up, so neighbours lie 220
            // apart.
            list->cellSizeX = list->cellSizeY = 200;
            list->spacing = 20;
            list->backwardButton = canvas.Button("Backward", {})
                                       .At(kBackward)
                                       .OnClick(*list, &ScrollRectSnapController::BackwardButtonPressed);
            list->forwardButton = canvas.Button("Forward", {})
                                      .At(kForward)
                                      .OnClick(*list, &ScrollRectSnapController::ForwardButtonPressed);
        });
        Pass(2);
    }

    void ExpectRestingOn(int wanted) {
        Pass(2);
        EXPECT_EQ(list->currentCharacter, wanted);
        // The resting item sits at the centre at full size, and a button goes dead where there is
        // no further item on its side.
        EXPECT_LT(Length(list->object().Child(wanted).position()), 0.001f);
        for (int item = 0; item < 3; ++item) {
            EXPECT_FLOAT_EQ(list->object().Child(item).scale.x, item == wanted ? 1 : 0.7f);
        }
        EXPECT_EQ(list->backwardButton->Get<Button>()->interactable, wanted > 0);
        EXPECT_EQ(list->forwardButton->Get<Button>()->interactable, wanted < 2);
    }

    Ref<ScrollRectSnapController> list;
};

TEST_F(SnapList, StepsOneItemAtATimeEitherWayUp) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "row" : "column");
        ShowList(horizontal);
        ExpectRestingOn(0);
        Tap(kForward), Pass(0.2f), Tap(kForward);  // The second comes too soon.
        ExpectRestingOn(1);
        Tap(kForward);
        ExpectRestingOn(2);
        Tap(kBackward);
        ExpectRestingOn(1);
    }
}

TEST_F(SnapList, GlidesToTheNearestItemAfterADrag) {
    ShowList(true);
    // Half of the 220 between items is 110, so 60 falls back to item 0 and 150 goes on to item 1.
    // The second's wait before the release keeps the speed of the drag out of it.
    for (const auto& [distance, item] : {std::pair{60, 0}, {150, 1}}) {
        Down({80, 0}), Move({65, 0}), Move({65 - distance, 0}), Pass(1), Up();
        ExpectRestingOn(item);
    }
}

using Widgets = EngineTest;

TEST_F(Widgets, TheSizerStacksChildrenAsHighAsTheFirst) {
    Show([](Node canvas) {
        const Node content = canvas.Group("Content").Size(300, 10).With<DynamicContentSize>();
        for (const float height : {50, 20, 90}) content.Group("Item").Size(10, height);
    });
    Find<DynamicContentSize>()->SetSizeAndChildern();
    Frames(1);
    // All three children take the first one's height of 50. With gaps of 10 between them and at
    // both ends that makes 3 * 50 + 4 * 10 = 190, and puts their centres at 60, 0 and -60.
    EXPECT_EQ(Find("Content")->size(), Vec2(300, 190));
    for (float y = 60; const Ref<Object>& item : Find("Content")->children()) {
        EXPECT_EQ(item->localPosition(), Vec2(0, std::exchange(y, y - 60)));
        EXPECT_EQ(item->size(), Vec2(300, 50));
    }
}

TEST_F(Widgets, AButtonInAListReportsNoReleaseWhenTheListIsDragged) {
    std::string heard;
    Show([&](Node canvas) {
        const Node content = canvas.ScrollRow("Window", {400, 200}, 900)["Content"];
        auto& button = content.TouchArea("Button", {900, 200}).Add<KestrovaButton2>();
        button.onDown.Add([&] { heard += "down "; });
        button.onUp.Add([&] { heard += "up "; });
        canvas.TouchArea("Cover", kScreenSize).With<GraphicIgnoreRaycast>();
    });
    Tap({0, 0});
    // The list takes over once the touch moves, so the button hears this press but no release.
    Down({0, 0}), Move({-80, 0}), Up();
    EXPECT_EQ(heard, "down up down ");
}

TEST_F(Widgets, SlidingOffAControlledButtonCancelsOnlyThatPress) {
    int clicks = 0;
    Show([&](Node canvas) {
        canvas.Button("Button", {}).OnClick([&] { ++clicks; }).With<ButtonControll>().Animate().State("Idle");
    });
    Down({0, 0});
    EXPECT_TRUE(Find<Animator>()->GetBool("bPointerIn"));
    // Coming back before the release does not revive the press, and the two taps after it must
    // both count.
    Move({200, 0}), Move({0, 0}), Up();
    EXPECT_EQ(clicks, 0);
    Tap({0, 0}), Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace playhouse
