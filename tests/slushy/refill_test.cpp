#include "framework/tutorial/pointer_tutorial.h"
#include "games/common/cutting_board.h"
#include "games/slushy/refill/dish_script.h"
#include "games/slushy/refill/make_ice_scene.h"
#include "games/slushy/refill/mix_slush_scene.h"
#include "tests/slushy/slushy_test.h"
#include "tests/support/knife_stroke.h"
#include "tests/support/slushy_refill.h"

namespace playhouse::slushy {
namespace {

/// Each test goes straight to its station; the game's playthrough reaches them from the flavour bar.
class Refill : public Playthrough {
protected:
    Refill() {
        Launch();
        Load("Splash");
        Until("HomeScene");
    }

    void Visit(const std::string& scene, int flavor = 1) {
        SlushyData().selectedFlavor = flavor;
        Load(scene);
        Until(scene);
    }

    void GoHome() {
        Press("ButtonHome");
        Press("ButtonYes");
        Until("HomeScene");
    }

    static bool Sounds(Sound SoundManager::*sound) { return (*Live<SoundManager>().*sound)->playing(); }
    static bool IsFilled(int cell) {
        const Ref<Object> water = Find(fmt::format("Mold/Cell{}/Water", cell));
        return water && water->scale == Vec2{1};
    }
    static std::vector<Ref<Object>> PiecesInJar() { return Find("Jar/ContentHolder")->children(); }

    RefillRoad road{*this};
};

TEST_F(Refill, TheChosenMoldAndFlavourEndUpInTheBlender) {
    Visit("MakeIce", 3);
    SlushyData().selectedFlavorColor = Rgb(0xFF4A4A);
    road.shots = true;
    road.MakeIce(3);
    EXPECT_EQ(SlushyData().selectedMold, 2);
    road.CutFruit();

    Until("MixSlush");
    EXPECT_EQ(Find<Image>("IceDish/AnimationHolder/Piece1")->sprite, Sprite("slushy/ice/pieces", 2));
    EXPECT_EQ(Find<Image>("FruitDish/AnimationHolder/Piece1")->sprite, Sprite("slushy/fruit/pieces", 2));
    EXPECT_FALSE(SlushyData().bFillFlavor);
    road.MixSlush();
    EXPECT_TRUE(SlushyData().bFillFlavor);
    EXPECT_FALSE(Sounds(&SoundManager::Blender));
}

TEST_F(Refill, NeitherAnEarlyTapNorASwipeChoosesAMold) {
    Visit("MakeIce");
    Wait(1.5f);
    Tap({400, 300});
    UntilTouchable("ButtonScrollNext");
    Drag({500, 300}, {200, 300});
    EXPECT_TRUE(Find("ScrollRect"));

    const Vec2 rest = Spot("Pitcher").pixel();
    Drag("Pitcher", {400, 300});
    EXPECT_THAT(Spot("Pitcher").pixel(), IsAt(rest));
}

TEST_F(Refill, ThePitcherKeepsOffTheTopButtonsAndFliesBackFromAMiss) {
    Visit("MakeIce");
    road.ChooseMold(1);
    const Vec2 rest = Spot("Pitcher").pixel();
    Down("Pitcher");
    Move(0.5f, {100, 1390});
    Wait(1);
    EXPECT_NEAR(Find("TopLimitMove")->position().y, 3.7f, 0.01f);
    Up();
    Wait(0.6f);
    EXPECT_THAT(Spot("Pitcher").pixel(), IsAt(rest));
    EXPECT_EQ(Find<Image>("PitcherShadow")->color.a, 1);
}

TEST_F(Refill, ADishThatIsDroppedOrInterruptedFliesHomeUntouchedAndCanBeTakenAgain) {
    Visit("MixSlush");
    UntilTouchable("IceDish");
    const Vec2 rest = Spot("IceDish").pixel();
    for (const bool interrupted : {false, true}) {
        Down("IceDish");
        Move(0.5f, rest - Vec2{300, 0});
        EXPECT_LT(Spot("IceDish").pixel().x, rest.x - 200);
        if (interrupted) {
            Focus(false);
            Focus(true);
        } else {
            Up();
        }
        // Half way home a finger takes hold of it and pulls elsewhere; the flight goes on regardless.
        Wait(0.2f);
        Down("IceDish");
        Move(0.5f, rest - Vec2{0, 400});
        Up();
        Wait(0.6f);
        EXPECT_THAT(Spot("IceDish").pixel(), IsAt(rest));
    }
}

TEST_F(Refill, ARefusedDragLeavesThePourAlone) {
    Visit("MakeIce");
    road.ChooseMold(1);
    // While it snaps to the cell, and while the water rises.
    for (int cell = 1; const float delay : {0.f, 1.f}) {
        road.FillCell(cell);
        Wait(delay);
        const Vec2 grip = Spot("Pitcher").pixel();
        Down(grip);
        Move(0.05f, grip + Vec2{0, 150});
        Up();
        Until(
            "the cell is full", [&] { return IsFilled(cell); }, 3);
        ++cell;
    }
    road.FillCell(1);  // It is full, so the water goes to a neighbour.
    Until(
        "another cell is full", [&] { return IsFilled(3) || IsFilled(4); }, 3);
}

TEST_F(Refill, TimeStandsStillDuringTheQuestionAndRunsAgainHoweverItEnds) {
    Visit("MakeIce");
    road.ChooseMold(1);
    road.FillCell(1);
    Press("ButtonHome");
    Wait(3);
    EXPECT_FALSE(IsFilled(1));
    Press("ButtonNo");
    Wait(4);
    EXPECT_TRUE(IsFilled(1));

    Press("ButtonHome");
    Wait(1);
    Back();
    Wait(2);
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Refill, LeavingWhileTheFreezerHumsSilencesIt) {
    Visit("MakeIce");
    road.MakeIce();
    Until("the freezer hums", [] { return Sounds(&SoundManager::FreezerOnSound); });
    Press("ButtonHome");
    Press("ButtonYes");
    // The hum would die away by itself about when the next scene is up, so it is listened for at the curtain.
    Until("the curtain", IsLeavingScene);
    EXPECT_FALSE(Sounds(&SoundManager::FreezerOnSound));
    Until("HomeScene");
}

TEST_F(Refill, TheBackKeyAsksAgainAfterANoAtEveryStation) {
    const auto asked = [] { return IsPopUpOpen(); };
    for (const char* scene : {"MakeIce", "CutFruit", "MixSlush"}) {
        Visit(scene);
        Wait(4);  // The knife is ready by then, and the back key with it.
        for (int question = 1; question <= 2; ++question) {
            Back();
            Until(fmt::format("{} asks for the {}. time", scene, question), asked, 1);
            Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
            // The back key rests for two seconds of game time, and time resumes one second after the answer.
            Wait(3.1f);
            EXPECT_EQ(Time().scale, 1) << scene;
        }
        GoHome();
    }
}

TEST_F(Refill, UnderEachClosingCurtainHomeAndTheBackKeyAskNothingAndTheWayGoesOn) {
    const auto tryToLeave = [this] {
        Until("the curtain", IsLeavingScene);
        Wait(0.5f);  // Half closed.
        Tap("ButtonHome");
        Back();
        EXPECT_FALSE(IsPopUpOpen()) << Scenes().active();
        EXPECT_EQ(Time().scale, 1) << Scenes().active();
    };
    Visit("MakeIce");
    road.MakeIce();
    tryToLeave();
    road.CutFruit();
    tryToLeave();
    road.MixSlush();
    tryToLeave();
    Until("SelectFlavor");
}

TEST_F(Refill, InTheCelebrationBeforeTheCurtainTheBackKeyAsksNothingAndTheWayGoesOn) {
    Visit("MixSlush");
    road.MixSlush();
    ExpectTheFarewellToIgnoreTheBackKey(*this, "SelectFlavor");
}

TEST_F(Refill, AHandleTurnedOnBehindTheHomeQuestionMixesNothingAndYesLeavesWithoutARefill) {
    constexpr float kStepSeconds = 0.1f, kStepDegrees = -36, kArm = 90;
    constexpr int kStepsBeforeTheQuestion = 30, kStepsBehindIt = 120;
    Visit("MixSlush");
    road.TipDish("IceDish");
    road.TipDish("FruitDish");
    const Ref<BlenderHandle> handle = Find<MixSlushScene>()->blenderHandle;
    Until("the handle can be turned", [&] { return handle->enabled(); });

    // One hand goes on turning, for longer than the slush needs, while the other asks to go home.
    const Vec2 hub = Spot(handle->object()).pixel();
    const auto turn = [&](int step) { Move(kStepSeconds, hub + kArm * Direction(step * kStepDegrees)); };
    Down(hub + kArm * Direction(0));
    for (int step = 1; step < kStepsBeforeTheQuestion; ++step) turn(step);
    Back();
    const Object& slush = Find<MixSlushScene>()->imgSlush->object();
    const float height = slush.sizeDelta.y;
    for (int step = 0; step < kStepsBehindIt; ++step) turn(kStepsBeforeTheQuestion + step);
    Up();
    EXPECT_EQ(slush.sizeDelta.y, height);
    EXPECT_FALSE(Sounds(&SoundManager::Blender));
    EXPECT_FALSE(SlushyData().bFillFlavor);
    ASSERT_TRUE(IsPopUpOpen());
    Press(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    Until("HomeScene");
    EXPECT_FALSE(SlushyData().bringsRefill());
}

// A finger can no longer leave with a mixed slush (the question stops the blender, and the cheer ignores the
// back key), so the slush is taken as mixed: whichever way that came about, Home and Yes end the refill.
TEST_F(Refill, LeavingByHomeWithTheSlushMixedEndsTheRefill) {
    for (const std::string scene : {"MakeIce", "CutFruit", "MixSlush"}) {
        Visit(scene);
        SlushyData().bFillFlavor = true;
        GoHome();
        EXPECT_FALSE(SlushyData().bringsRefill()) << scene;
    }
}

// The ice scene's question stops time, and with it an arriving curtain: a question under the shut curtain
// could be neither seen nor answered, for good.
TEST_F(Refill, UnderTheShutCurtainOfAnArrivingSceneTheBackKeyAsksNothing) {
    Visit("MakeIce");
    ASSERT_TRUE(IsSceneCovered());
    Back();
    EXPECT_FALSE(IsPopUpOpen());
    UntilTouchable("ButtonHome");
    GoHome();
}

TEST_F(Refill, AMoldHeldWhenTheFocusIsLostIsNotChosen) {
    Visit("MakeIce");
    UntilTouchable("ButtonScrollNext");
    Down("Slot1/Mold");
    Wait(0.3f);
    Focus(false);
    Focus(true);
    Up();
    Wait(1);
    EXPECT_TRUE(Find("MoldList/ScrollRect/Content/Slot1/Mold"));
    road.ChooseMold(1);
    EXPECT_FALSE(Find("MoldList/ScrollRect/Content/Slot1/Mold"));
}

TEST_F(Refill, EveryFlavourHasItsFruitAndItsNumberOfStrokes) {
    constexpr int kStrokes[] = {3 * 3, 2 * 3, 2 * 3, 5 * 2, 2 * 3, 5 * 2, 4 * 2, 2 * 3, 2 * 3, 2 * 3};
    for (int flavor = 1; const int strokes : kStrokes) {
        Visit("CutFruit", flavor);
        EXPECT_EQ(road.CutFruit(), strokes) << "flavour " << flavor;
        Until("MixSlush");
        ++flavor;
    }
}

TEST_F(Refill, AHalfStrokeCutsNothingAndOneDragCutsOnce) {
    Visit("CutFruit");
    Until("the knife is ready", [] { return Find<CuttingBoard>()->armed(); });
    const Vec2 top = Spot("Knife").pixel();
    Down(top);
    Move(1, top - Vec2{0, 120});
    EXPECT_FALSE(Find("Slice1"));
    Move(1, top + Vec2{0, 300});
    EXPECT_LE(Spot("Knife").pixel().y, top.y + 1);

    Move(6, {top.x, 0});
    EXPECT_TRUE(Find("Slice1"));
    EXPECT_FALSE(Find("Slice2"));
}

TEST_F(Refill, AQuickStrokeCutsWhetherTheFingerThenLiftsHoldsStillOrGoesBack) {
    // As long as the stroke that the hand shows, from the blade or the handle, and a long one. At a mouse's
    // rate the drag begins with a move far into the stroke, and all of the stroke must still count.
    constexpr float kHandsStroke = 290, kLongStroke = 480;
    constexpr std::pair<float, Grip> kStrokes[] = {
        {kHandsStroke, Grip::Blade}, {kHandsStroke, Grip::Handle}, {kLongStroke, Grip::Blade}};
    for (const float rate : {0.f, 12.f}) {
        movesPerSecond = rate;
        for (const auto& [length, grip] : kStrokes) {
            for (const float seconds : {0.15f, 0.25f, 0.35f}) {
                for (const AfterStroke then :
                     {AfterStroke::Lift, AfterStroke::HoldStill, AfterStroke::GoBack}) {
                    Visit("CutFruit");
                    Until("the knife is ready", [] { return Find<CuttingBoard>()->armed(); });
                    QuickStroke(*this, seconds, then, length, grip);
                    EXPECT_TRUE(Find("Slice1")) << rate << " moves a second, " << length << " px from the "
                                                << (grip == Grip::Handle ? "handle" : "blade") << " in "
                                                << seconds << " s, then " << static_cast<int>(then);
                    EXPECT_FALSE(Find("Slice2"));
                }
            }
        }
    }
}

TEST_F(Refill, AtAMousesRateTenSecondsOfTurningMixTheSlushAndNoLess) {
    Visit("MixSlush");
    road.TipDish("FruitDish");
    road.TipDish("IceDish");
    movesPerSecond = 12;
    const Ref<BlenderHandle> handle = Find<MixSlushScene>()->blenderHandle;
    road.TurnHandle(9.5f);
    EXPECT_TRUE(handle->enabled()) << "Mixed too soon";
    road.TurnHandle(1);
    EXPECT_FALSE(handle->enabled()) << "Still mixing";
    Until("SelectFlavor");
}

TEST_F(Refill, EveryPieceFallsIntoTheJarAndTumblesThereWhileTheHandleTurns) {
    Visit("MixSlush");
    road.TipDish("FruitDish");
    const Vec2 rest = Spot("IceDish").pixel();
    Drag("IceDish", {400, 900});
    EXPECT_THAT(Spot("IceDish").pixel(), IsAt(rest)) << "It must wait for the other dish";
    road.TipDish("IceDish");
    road.TurnHandle(0.3f);
    ASSERT_EQ(PiecesInJar().size(), 16u);

    const Ref<Object> piece = PiecesInJar().front();
    const Vec2 before = piece->position();
    road.TurnHandle(8);
    EXPECT_GT(Distance(piece->position(), before), 0.1f);
    const Rect glass{{-1.1f, -1.7f}, {1.1f, 1}};
    for (const Ref<Object>& each : PiecesInJar()) EXPECT_TRUE(glass.Contains(each->position()));

    const float level = Find("Inside/Slush")->size().y;
    Down("Handle");
    Wait(5);
    EXPECT_EQ(Find("Inside/Slush")->size().y, level) << "A resting finger mixes nothing";
    EXPECT_FALSE(Sounds(&SoundManager::Blender));
}

TEST_F(Refill, AfterOneDishTheHintPointsAtTheOtherAndTheBlenderWaitsForBoth) {
    for (const auto& [first, second] : {std::pair{"FruitDish", "IceDish"}, {"IceDish", "FruitDish"}}) {
        Visit("MixSlush");
        road.TipDish(first);
        const Tutorial1& hints = *Tutorial1::Instance();
        Until("the next hint", [&] { return hints.showing(); });
        EXPECT_THAT(Spot(hints.animTutorial->object()).pixel(), IsAt(Spot(second).pixel())) << first;

        Wait(4);
        EXPECT_FALSE(Find<MixSlushScene>()->blenderHandle->enabled()) << first;
        road.TipDish(second);
        road.TurnHandle(0.3f);  // Which waits for the handle to come.
    }
}

TEST_F(Refill, LeavingDuringAPourDoesNotLockTheDishesForGood) {
    Visit("MixSlush");
    road.TipDish("IceDish");
    GoHome();
    ASSERT_TRUE(DishScript::bAnimationActive());

    Visit("MixSlush");
    road.TipDish("IceDish");
    Wait(4);
    EXPECT_EQ(PiecesInJar().size(), 8u);
}

}  // namespace
}  // namespace playhouse::slushy
