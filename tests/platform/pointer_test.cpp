/*
 * Sends a finger down, across and up over touch areas and compares the lines their listeners write
 * with the expected order of gestures. Places count from the middle of the screen. Hears attaches
 * the listeners, and Heard hands over their lines and empties the list, so each check sees only
 * what came since the last one. Other tests count clicks, look up the topmost hit or watch the
 * scale of a pressed button.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public EngineTest {
protected:
    Node Hears(Node node, std::initializer_list<Gesture> gestures) {
        // Indexed by the number of the gesture, so the names must stay in the order of the Gesture
        // enum.
        static constexpr const char* kNames[] = {"down", "up",  "click", "begin",
                                                 "drag", "end", "enter", "exit"};
        for (const Gesture gesture : gestures) {
            const std::string line = node->name + ' ' + kNames[static_cast<int>(gesture)];
            // The line is captured by value because the listener outlives this loop.
            node.On(gesture, [this, line](const PointerEvent&) { heard.push_back(line); });
        }
        return node;
    }
    Node HearsPress(Node node) { return Hears(node, {Gesture::Down, Gesture::Up, Gesture::Click}); }
    Node HearsDrag(Node node) { return Hears(node, {Gesture::BeginDrag, Gesture::Drag, Gesture::EndDrag}); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    static std::string TopmostAt(Vec2 place) {
        // HitsAt counts from the corner of the screen, hence the added half.
        const auto hits = Pointers().HitsAt(place + kScreenSize / 2.f);
        return hits.empty() ? "" : hits.front()->name;
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesHitsWins) {
    Show([](Node canvas) {
        canvas.TouchArea("Back", kScreenSize);
        // Invisible through its alpha, yet it still takes hits, unlike the Undrawn area below.
        canvas.TouchArea("Faded", {100, 100}).At(-300, 0).Alpha(0);
        // Turned upright it is 20 wide and 200 high: (-100, 90) is on it and (-150, 0) is not.
        canvas.TouchArea("Turned", {200, 20}).At(-100, 0).Turn(90);
        // Its drawing reaches only 5 to each side, but TakesHits lets it win at 140, which is 40
        // from its centre.
        canvas.TouchArea("Small", {10, 10}).At(100, 0).TakesHits(90);
        canvas.TouchArea("Shrunk", {100, 100}).At(300, 0).Scale(0);
        // The masked area is 400 wide, but its window shows only 100, so at x = 150 the hit goes
        // to Back.
        canvas.Group("Window").Size(100, 100).At(0, 300).Masks().TouchArea("Masked", {400, 100});
        Node open = canvas.Layer("Open");
        // What is added later lies on top. This layer and the undrawn area cover the whole screen,
        // so if either took hits, the cases below would give its name.
        open.Add<CanvasGroup>().blocksHits = false;
        open.TouchArea("Passed", kScreenSize);
        canvas.TouchArea("Undrawn", kScreenSize).Undrawn();
        canvas.TouchArea("Hidden", kScreenSize).Hidden();
        canvas.Wash("Decoration", kWhite);
        Node(Objects().root()).Canvas("Behind", -1).TouchArea("Covered", kScreenSize);
    });

    const std::pair<Vec2, std::string> cases[] = {
        {{-300, 0}, "Faded"}, {{-100, 90}, "Turned"}, {{-150, 0}, "Back"},  {{140, 0}, "Small"},
        {{300, 0}, "Back"},   {{40, 300}, "Masked"},  {{150, 300}, "Back"},
    };
    for (const auto& [place, name] : cases) EXPECT_EQ(TopmostAt(place), name) << place.x << ',' << place.y;
}

TEST_F(PointerTest, APressClimbsAndClicksOnlyWhenReleasedOverItsTarget) {
    Show([&](Node canvas) {
        Node toy = HearsPress(canvas.Group("Toy"));
        toy.TouchArea("Head", {100, 100});
        toy.TouchArea("Tail", {100, 100}).At(100, 0);
        HearsPress(canvas.TouchArea("Other", {100, 100}).At(-100, 0));
    });
    EXPECT_TRUE(Pointers().Reaches(kScreenSize / 2.f, *Find("Toy")));
    // Head is what the finger touches, but it listens to nothing, so the press belongs to Toy.
    EXPECT_FALSE(Pointers().Reaches(kScreenSize / 2.f, *Find("Head")));

    // Released over Tail, which is another part of the same Toy, so it still clicks.
    Down({0, 0}), Move({100, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Toy down", "Toy up", "Toy click"));
    // Toy hears the release without a click, and Other, where the finger came up, hears nothing at
    // all.
    Down({0, 0}), Move({-100, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Toy down", "Toy up"));
}

TEST_F(PointerTest, ADragNeedsTheThresholdAndMovementAndEndsLast) {
    Show([&](Node canvas) { HearsDrag(HearsPress(canvas.TouchArea("Toy", {200, 200}))); });
    // A move of 9 is still a press; 10 starts the drag. Begin and the first drag come from that
    // same move, and the frames without movement add no drag.
    Down({0, 0}), Move({9, 0});
    EXPECT_THAT(Heard(), ElementsAre("Toy down"));
    Move({10, 0}), Frames(3), Move({5, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Toy begin", "Toy drag", "Toy drag", "Toy up", "Toy click", "Toy end"));
}

TEST_F(PointerTest, AListTakesTheDragFromItsButtonAndItsOtherListenersHearIt) {
    Show([&](Node canvas) {
        Node list = HearsDrag(canvas.ScrollRow("List", {400, 200}, 1000));
        HearsPress(list["Content"].TouchArea("Item", {1000, 200}));
    });
    // The list takes the gesture over, so the item gets its release early, before the first drag,
    // and no click. In the test above one object had both roles and still clicked.
    Down({0, 0}), Move({-50, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Item down", "List begin", "Item up", "List drag", "List end"));
    EXPECT_GT(Find<ScrollView>()->horizontalPosition(), 0);
}

TEST_F(PointerTest, EnterAndExitFollowTheFinger) {
    Show([&](Node canvas) {
        Node toy = Hears(canvas.TouchArea("Toy", {300, 100}), {Gesture::Enter, Gesture::Exit});
        toy.TouchArea("Nose", {50, 50});
    });
    // Going from Nose to the rest of Toy is neither an exit nor an enter, since Nose is Toy's
    // child. Lifting the finger counts as an exit.
    Down({0, 0}), Move({100, 0}), Move({300, 0}), Move({0, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Toy enter", "Toy exit", "Toy enter", "Toy exit"));
}

TEST_F(PointerTest, ATargetMayChangeHandsOrVanishInMidGesture) {
    Show([&](Node canvas) {
        canvas.Group("Hand");
        Node toy = HearsDrag(canvas.Group("Shelf").TouchArea("Toy", {200, 200}));
        // The change of parent happens in the middle of the press, and the drag has to go on with
        // the same object.
        toy.On(Gesture::Down, [](const PointerEvent& event) { event.pressed->SetParent(*Find("Hand")); });
        // Runs after the listener from HearsDrag, so the drag is noted before the toy is gone.
        // Afterwards no end is sent to it, and Floor gets no release for a press it never had.
        toy.On(Gesture::Drag, [](const PointerEvent& event) { event.dragged->DestroyNow(); });
        HearsPress(canvas.TouchArea("Floor", {200, 200}).At(200, 0));
    });
    Down({0, 0}), Move({50, 0}), Move({200, 0}), Up();
    EXPECT_THAT(Heard(), ElementsAre("Toy begin", "Toy drag"));
}

TEST_F(PointerTest, AFingerFromTheLastScenePressesNothing) {
    const auto build = [&](Node canvas) { HearsDrag(HearsPress(canvas.TouchArea("Toy", {200, 200}))); };
    Show(build);
    Down({0, 0});
    // Drops the line from the press itself. The new scene has a toy at the same place, and the
    // finger that is still down must not reach it.
    Heard();
    Show(build, "Next");
    Move({50, 0}), Up();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    int clicks = 0;
    Show([&](Node canvas) {
        // The alpha of 1 changes nothing to be seen; it is there for the CanvasGroup that the loop
        // below looks up.
        canvas.Layer("Menu").Alpha(1).TouchArea("Go", {200, 200}).OnClick([&] { ++clicks; });
    });
    // Switches off one permission at a time and restores it, so any one of the three has to block
    // the click alone.
    for (bool* allowed :
         {&Find<Button>()->interactable, &Find<CanvasGroup>()->interactable, &Pointers().enabled}) {
        *allowed = false;
        Tap({0, 0});
        *allowed = true;
    }
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, LosingTheFocusLetsGoOfAButtonWithoutClickingIt) {
    int clicks = 0;
    Show([&](Node canvas) { canvas.TouchArea("Go", {200, 200}).OnClick([&] { ++clicks; }); });
    Down({0, 0}), Pass(1);
    app.SetFocused(false), Pass(2);
    app.SetFocused(true), Pass(1);
    // The finger comes up only after the focus has returned, and even then the old press must not
    // click.
    Up(), Pass(1);
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AStrokeCutShortByItsOwnDragEndsOnceAndItsFingerWorksNothingMoreUntilItComesDownAgain) {
    Show([&](Node canvas) {
        Node toy = HearsPress(canvas.TouchArea("Toy", {200, 200}));
        toy.On(Gesture::BeginDrag, [this](const PointerEvent&) { heard.emplace_back("begin"); });
        // As a popup that a drag opens does.
        toy.On(Gesture::Drag,
               [this](const PointerEvent&) { heard.emplace_back("drag"), Pointers().CancelStrokes(); });
        toy.On(Gesture::EndDrag, [this](const PointerEvent& event) {
            heard.emplace_back(event.cancelled ? "cancelled end" : "end");
        });
    });
    Down({0, 0}), Move({20, 0}), Move({40, 0});
    // Cancelling from inside the drag sends the release and one end marked as cancelled. The move
    // to 40 adds nothing, although the finger is still down.
    EXPECT_THAT(Heard(), ElementsAre("Toy down", "begin", "drag", "Toy up", "cancelled end"));
    EXPECT_FALSE(Input().pointerHeld());
    Move({60, 0}), Up();
    EXPECT_THAT(Heard(), IsEmpty());
    Tap({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("Toy down", "Toy up", "Toy click"));
}

TEST_F(PointerTest, AButtonNeverStaysSquashed) {
    Show([](Node canvas) {
        // Keeps the button alive through the last ending, which changes the scene; the reference
        // taken below would dangle otherwise.
        canvas->KeepAcrossScenes();
        canvas.TouchArea("Go", {200, 200}).OnClick([] {});
    });
    Object& button = *Find("Go");
    // Squashing and recovering have to run in real time, or the button would not move at all here.
    Time().scale = 0;

    // The ways a press can end: release, sliding off, hiding, losing the focus and a change of
    // scene.
    const std::function<void()> endings[] = {
        [&] { Up(); },
        [&] {
            Move({300, 0});
        },
        [&] { button.SetActive(false), button.SetActive(true); },
        [&] { app.SetFocused(false); },
        [&] { Show([](Node) {}, "Next"); },
    };
    for (const auto& ending : endings) {
        Down({0, 0}), Pass(1);
        EXPECT_FLOAT_EQ(button.drawScale, 0.9f);
        ending(), Pass(1);
        EXPECT_EQ(button.drawScale, 1);
        // Some endings leave the finger down; lifting it here lets the next round start a fresh
        // press.
        Up();
    }
}

}  // namespace
}  // namespace playhouse
