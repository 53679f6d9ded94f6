/*
 * Plays the chips game with a simulated finger and stops along the way to try what a child might
 * do wrong, early or halfway. The `Chips` fixture boots the game and enters the garden, and `Road`
 * carries out the regular steps. The `GoTo` helpers start in the garden and play everything before
 * their scene, so a test that wants another one must first return there. Waits pass game time, and
 * many tests finish with a regular step to show that the disturbance left the game playable.
 */
#include "framework/tutorial/pointer_tutorial.h"
#include "games/chips/chips_scene.h"
#include "games/chips/fry/fry_chips.h"
#include "games/chips/garden/potato_plant.h"
#include "games/chips/machines/chips_machine_scene.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "games/chips/peel/potato_tools.h"
#include "games/common/cutting_board.h"
#include "tests/support/child_finger.h"
#include "tests/support/chips_road.h"
#include "tests/support/doors.h"
#include "tests/support/knife_stroke.h"
#include "tests/support/way_out.h"

namespace playhouse::chips {
namespace {

using M = SoundManager_to;

// Pointers to members name the sounds without holding on to a manager, so the tables can be built
// before a game runs.
const std::pair<const char*, Sound M::*> kTools[] = {{"Hose", &M::WaterHoseSound},
                                                     {"Blower", &M::AirBlowerSound}};

bool Sounds(Sound M::*sound) {
    // The manager is looked up at each call, so the question can also be asked after a change of
    // scene.
    return (*Live<M>().*sound)->playing();
}

/// Each flies in from beyond the right edge to rest where the peeler starts from, and is then used.
const std::pair<const char*, void (Road::*)()> kFlyingTools[] = {
    {"Hose", &Road::Wash}, {"Blower", &Road::Dry}, {"Peeler", &Road::Peel}};

bool OnScreen(const Object& object) {
    // Only the object's middle counts, so a tool that is half in view may not be on screen yet.
    return Rect{{0, 0}, kScreenSize}.Contains(Spot(object).pixel());
}

class Chips : public Playthrough {
protected:
    // The game is already in the garden when a test's body starts.
    Chips() {
        Boot();
        road.Enter();
    }

    void GoToSink() {
        road.Dig();
        road.Next("PeelPotato");
    }
    void GoToBoard() {
        GoToSink();
        road.Hook();
        road.Wash();
        road.Dry();
        road.Peel();
        road.Next("CutPotato");
    }
    void GoToFryer() {
        GoToBoard();
        road.Cut();
        road.Next("FryChips");
    }
    void GoToShelves() {
        GoToFryer();
        road.StartFrying();
        // These tests take levels from 0.3 to 0.7 as well fried. At 0.28 the chips are raw and at
        // 0.76 burnt, and then there is no way on.
        road.SwitchOffAt(0.5f);
        road.FillPlate();
        road.Next("AddSpices");
        road.RunMachine("spices");
        road.Next("PackingMachine");
        road.RunMachine("packing");
        road.Next("ShelvesScene");
    }
    void AnswerHome(std::string_view button) { Press(OnPopUp("PopUpAreYouSure", button)); }
    /// Whether the hand of a hint shows at some moment within that time.
    bool HintWithin(float seconds) {
        // The hand is looked for every tenth of a second, about 40 times in 4 seconds. The answer
        // comes at once when it shows, and a no takes the whole time.
        constexpr float kLook = 0.1f;
        for (float waited = 0; waited < seconds; waited += kLook) {
            if (Tutorial_to::Instance()->showing()) return true;
            Wait(kLook);
        }
        return false;
    }
    static float FryLevel() { return Find<FryChips>()->fryLevel(); }

    Road road{*this};
};

using ChipsRoad = Playthrough;

TEST_F(ChipsRoad, LeadsFromTheHubToTheShelvesAndBack) {
    // This fixture is the bare playthrough, which unlike `Chips` has not booted yet.
    Boot();
    Road{*this, "road"}.Play();
}

TEST_F(Chips, ADugUpPotatoLeavesTheLastHeapOfDirtBehind) {
    road.Dig();
    for (int n = 1; n <= road.potatoes; ++n) {
        const Ref<PotatoPlant> plant = Find<PotatoPlant>(fmt::format("Plant{}", n));
        EXPECT_TRUE(plant->found()) << n;
        EXPECT_FALSE(plant->object().FindChild("Stem")) << n;
        // The dirt must still be opaque and at the last of its sizes, not faded or shrunk away
        // with the plant.
        EXPECT_EQ(plant->dirt->color.a, 1) << n;
        EXPECT_EQ(plant->dirt->object().scale, Vec2{plant->scaleDirt.back()}) << n;
    }
}

TEST_F(Chips, APotatoComingUpCannotBeTakenBeforeItIsUp) {
    // The blade at the side of the plant, so that the shovel leaves the potato's left half free.
    constexpr Vec2 kBesideThePlant{60, 110};
    constexpr Vec2 kLeftHalf{-60, 0};
    const Ref<Object> plant = Find("Plant1");
    const Ref<Object> potato = plant->FindChild("Potato");
    UntilTouchable("Shovel");
    Down("Shovel");
    Move(0.5f, Spot(*plant).pixel() + kBesideThePlant);
    // The potato becomes active when it starts to rise, so this is the earliest moment at which it
    // could be grabbed.
    Until("the potato coming up", [&] { return potato->active(); });
    Up();
    Down(Spot(*potato).pixel() + kLeftHalf);
    Move(0.1f, IntoTheBasket());
    EXPECT_EQ(potato->parent()->name, plant->name) << "taken while still in the soil";
    Up();
    Wait(1);
    EXPECT_EQ(PotatoesCollected(), 0);
    // Digging on in the regular way shows that the early grab did not spoil the plant.
    road.Dig();
}

TEST_F(Chips, SixPotatoesAreAllWashedDriedPeeledAndCut) {
    // Set before the digging starts, because `Dig` goes by this number.
    road.potatoes = 6;
    GoToFryer();
    EXPECT_EQ(PotatoesCollected(), 6);
}

TEST_F(Chips, AQuickStrokeAtAMousesRateCutsWhetherTheFingerThenLiftsHoldsStillOrGoesBack) {
    constexpr float kStroke = 600;
    GoToBoard();
    // Twelve reports a second leave a stroke of 0.15 s with about two positions and one of 0.35 s
    // with about four, so the cut has to be found between them. The rate is set only now so that
    // the way to the board is played as usual.
    movesPerSecond = 12;
    for (const float seconds : {0.15f, 0.35f}) {
        for (const AfterStroke then : {AfterStroke::Lift, AfterStroke::HoldStill, AfterStroke::GoBack}) {
            Until("the knife", [] { return Find<CuttingBoard>()->armed(); });
            // Looked up again for each stroke, as a potato that is cut up makes way for the next.
            const Animator& potato = *Find("Potato")->Get<Animator>();
            const std::string before = potato.state();
            QuickStroke(*this, seconds, then, kStroke);
            // A potato that was cut before already stands in a "cut" state, so the state has to
            // change as well.
            EXPECT_TRUE(potato.state() != before && potato.state().starts_with("cut"))
                << seconds << " s, then " << static_cast<int>(then);
        }
    }
}

TEST_F(Chips, APotatoDroppedAwayFromTheHookGoesBack) {
    GoToSink();
    // The scene has to take touches first, or the drag would prove nothing.
    UntilTouchable("ButtonSettings");
    const Object& potato = *Find<PeelPotatoScene>()->BasketPotatoes[0];
    const Vec2 place = potato.position();
    Drag(potato, {700, 300});
    Wait(1);
    EXPECT_LT(Distance(potato.position(), place), 0.01f);
    road.Hook();
    // The hook still works after the failed drop and moves the scene on to washing.
    EXPECT_EQ(Find<PeelPotatoScene>()->phase, PeelPotatoScene::Phase::Washing);
}

TEST_F(Chips, AToolCannotBeCaughtWhileItFliesIn) {
    GoToSink();
    road.Hook();
    for (const auto& [tool, use] : kFlyingTools) {
        // The tool exists before it is in view, so both are awaited.
        Until("the tool in the air", [&] { return Find(tool) && OnScreen(*Find(tool)); });
        const Vec2 rest = Spot("PeelerStartPosition").pixel();
        // This guards the test itself: a tool already at rest could rightly be caught.
        EXPECT_GT(Distance(Spot(tool).pixel(), rest), 100) << tool << " came in before it was seen";
        Down(tool);
        Move(0.3f, kToolByPotato);
        // Long enough for the tool to land, so that it lies at rest unless the finger took it
        // along.
        Wait(1.5f);
        EXPECT_LT(Distance(Spot(tool).pixel(), rest), 1) << tool << " was caught on its way in";
        const Ref<PeelPotatoScene> sink = Find<PeelPotatoScene>();
        // The sum covers all three steps, so it also expects the count of a finished step to be
        // back at 0 when the next tool comes.
        EXPECT_EQ(sink->dirtWashPhase + sink->dryingPhase + sink->peelingPhase, 0) << tool << " worked";
        Up();
        (road.*use)();
    }
}

TEST_F(Chips, WaterAndAirWorkOnlyWhereTheyLandAndTheyLeaveTheNozzleTowardThePotato) {
    // Under the potato: its lower edge is straight above the nozzle, and the spray passes beneath it.
    constexpr Vec2 kBelowThePotato{500, 470};
    // How far the spray may point away from the potato's middle, which is this near the nozzle.
    constexpr float kAim = 20;
    const auto worked = [](const char* tool) {
        const Ref<PeelPotatoScene> sink = Find<PeelPotatoScene>();
        // Comparing as a `string_view` compares the letters, where two plain `const char*` would
        // compare addresses.
        return std::string_view(tool) == "Hose" ? sink->dirtWashPhase : sink->dryingPhase;
    };
    GoToSink();
    road.Hook();
    for (const auto& [tool, use] : {std::pair{"Hose", &Road::Wash}, {"Blower", &Road::Dry}}) {
        // A tool can be found while it still flies in, and is enabled once it can be used.
        Until("the tool", [&] { return Find(tool) && Find<PotatoTool>(tool)->enabled(); });
        // A potato still sliding in could cross the spray and be counted as a hit, so its "Show"
        // clip has to be over.
        Until("the potato at rest", [] {
            const Animator& holder = *Find<PeelPotatoScene>()->animPotatoHolder;
            return holder.state() == "Show" && holder.normalizedTime() >= 1;
        });
        Down(tool);
        Move(0.4f, kBelowThePotato);
        Wait(1.5f);
        EXPECT_EQ(worked(tool), 0) << tool << " worked on the potato from beneath it";

        Move(0.4f, kToolByPotato);
        Wait(1);
        EXPECT_GT(worked(tool), 0) << tool;
        // The picture of the spray leaves the nozzle at its right end.
        const Object& spray = *Find(fmt::format("{}/Stream", tool));
        // Half the picture's width to the right of its middle is the nozzle, and half to the left
        // is where the spray ends.
        const Vec2 nozzle = WorldToScreen(spray.toWorld() * Vec2{spray.size().x / 2, 0});
        const Vec2 end = WorldToScreen(spray.toWorld() * Vec2{-spray.size().x / 2, 0});
        const float aim = AngleOf(end - nozzle);
        EXPECT_NEAR(AngleOf(Spot("WashedPotato").pixel() - nozzle), aim, kAim) << tool;
        if (std::string_view(tool) == "Hose") {
            const Emitter& splashes = Find<ParticleSystem>("Hose/Splashes")->emitter;
            // The splashes fly within a range of directions, whose middle must follow the line of
            // the spray. They must also start near its far end.
            EXPECT_NEAR((splashes.direction.least + splashes.direction.most) / 2, aim, 1);
            EXPECT_LT(Distance(Spot("Hose/Splashes").pixel(), end), 30);
        }
        Up();
        (road.*use)();
    }
}

TEST_F(Chips, NoHandIsDrawnOverAHeldToolAndItComesBackWhenTheToolIsLetGoUnused) {
    // Below the potato and far from where the peeler goes.
    constexpr Vec2 kAway{650, 250};
    const auto holdAway = [&](const char* tool) {
        Until("the hand", [] { return Tutorial_to::Instance()->showing(); });
        Down(tool);
        Move(0.3f, kAway);
        // The tool is held where it does no work, so a hint would be due if holding did not
        // suppress it.
        EXPECT_FALSE(HintWithin(8)) << "a hand was drawn over the held " << tool;
        Up();
        EXPECT_TRUE(HintWithin(6)) << "no hand came back once the " << tool << " was let go";
    };
    GoToSink();
    road.Hook();
    holdAway("Hose");
    // `Wash` and `Dry` bring the peeler's turn.
    road.Wash();
    road.Dry();
    holdAway("Peeler");
    road.Peel();
}

TEST_F(Chips, TheHandComesBackToWhereAToolWasLeftAndLeadsItToWork) {
    // Beside where the tools lie, far enough that a hand that comes down there finds nothing.
    constexpr Vec2 kLeft{250, 200};
    constexpr float kFirstHitSeconds = 1.5f;
    const auto sink = [] { return Find<PeelPotatoScene>(); };
    GoToSink();
    road.Hook();
    for (const auto& [tool, use] : {std::pair{"Hose", &Road::Wash}, {"Blower", &Road::Dry}}) {
        Until("the hand", [] { return Tutorial_to::Instance()->showing(); });
        Down(tool);
        Move(0.3f, kLeft);
        Up();
        Until("the hand seen again", [] { return HandSeen().has_value(); });
        const std::vector<Vec2> hand = WatchHand(*this);
        // The finger goes down where the hand begins and not where the tool is known to lie, so a
        // hand that still pointed to the old place would find nothing.
        Down(hand.front());
        Move(0.8f, hand.back());
        // The counts of both tools are added because the one not in use stands at 0.
        Until(
            fmt::format("the {} that the hand led to work", tool),
            [&] { return sink()->dirtWashPhase + sink()->dryingPhase > 0; }, kFirstHitSeconds);
        Up();
        (road.*use)();
    }
}

/// How a child copies the hand: how often its finger reports where it is, and how long it takes.
struct Copy {
    const char* name;
    float movesPerSecond;
    float seconds;

    // GoogleTest uses this to print a parameter by its name instead of its bytes.
    friend void PrintTo(const Copy& copy, std::ostream* out) { *out << copy.name; }
};

class SinkHands : public Chips, public testing::WithParamInterface<Copy> {
protected:
    /// Takes what lies where the hand's fingertip starts, and brings it to where the fingertip ends. The
    /// finger stays down.
    void FollowHand(int marker) {
        // The hand's way is read from the tutorial's own markers, so the test follows them if they
        // are moved. `at` throws on a marker that does not exist.
        const PointerTutorial& hints = *Tutorial_to::Instance();
        const Vec2 from = Spot(*hints.tutStartPos.at(marker)).pixel();
        const Vec2 to = Spot(*hints.tutEndPos.at(marker)).pixel();
        movesPerSecond = GetParam().movesPerSecond;
        Down(from);
        Move(GetParam().seconds, to);
        // The child's rate applies to the copied movement alone.
        movesPerSecond = 0;
    }
    void UntilToolAtRest(const char* tool) {
        Until("the tool", [&] { return Find(tool) && Find<PotatoTool>(tool)->enabled(); });
        Until("the potato at rest", [] {
            const Animator& holder = *Find<PeelPotatoScene>()->animPotatoHolder;
            return holder.state() == "Show" && holder.normalizedTime() >= 1;
        });
    }
};

TEST_P(SinkHands, EachEndsWhereItsToolHeldAtTheFingertipWorksOnThePotato) {
    // Washing and drying share a marker, and the peeler has its own.
    constexpr int kWashHint = 1, kDryHint = 1, kPeelHint = 2;
    constexpr float kFirstHitSeconds = 1;
    const auto sink = [] { return Find<PeelPotatoScene>(); };
    GoToSink();
    road.Hook();

    UntilToolAtRest("Hose");
    FollowHand(kWashHint);
    Until(
        "the hose to wash the potato", [&] { return sink()->dirtWashPhase > 0; }, kFirstHitSeconds);
    // The finger has not moved since the hand's end, so that one place must do for all the
    // potatoes. The hose goes away when the last is clean.
    Until(
        "clean potatoes", [] { return !Find("Hose"); }, 90);
    Up();

    UntilToolAtRest("Blower");
    FollowHand(kDryHint);
    Until(
        "the blower to dry the potato", [&] { return sink()->dryingPhase > 0; }, kFirstHitSeconds);
    Until(
        "dry potatoes", [] { return !Find("Blower"); }, 90);
    Up();

    // The peeler is a dragged item and not a `PotatoTool`, so the open gate tells that it can be
    // taken.
    Until("the peeler", [] { return DragItem_to::gateOpen(); });
    FollowHand(kPeelHint);
    // It trails after the finger, and is put down where it has come to.
    Wait(0.5f);
    Up();
    // The peeler starts its work after it is put down, unlike the hose and blower, which work
    // while held.
    Until(
        "the peeler to peel the potato", [&] { return sink()->peelingPhase > 0; }, kFirstHitSeconds);
}

// The number of positions reported is about ten at twelve moves a second, five at six, and two in
// the flick.
INSTANTIATE_TEST_SUITE_P(Chips, SinkHands,
                         testing::Values(Copy{"AtTwelveMovesASecond", 12, 0.8f},
                                         Copy{"AtSixMovesASecond", 6, 0.8f}, Copy{"InAFlick", 12, 0.2f}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Chips, TheToolsFallSilentWhenTheDragEnds) {
    GoToSink();
    road.Hook();
    for (const auto& [tool, sound] : kTools) {
        road.HoldToPotato(tool);
        Move(0.1f, {600, 200});
        Wait(1);
        // The tool is off the potato but still held, so it must still sound. Otherwise the silence
        // after the release would prove nothing.
        EXPECT_TRUE(Sounds(sound)) << tool;
        Up();
        Wait(0.1f);
        EXPECT_FALSE(Sounds(sound)) << tool << " was released off the potato";

        road.HoldToPotato(tool);
        Focus(false);
        Focus(true);
        // Losing the focus has to end the drag by itself, since the finger lifts only afterwards.
        EXPECT_FALSE(Sounds(sound)) << tool << " lost the focus";
        Up();
        Wait(0.1f);
        // The blower comes only once the potatoes are washed.
        if (sound == &M::WaterHoseSound) road.Wash();
    }
}

TEST_F(Chips, AHeldToolStopsBehindTheHomeQuestionAndIsNotHeardAtHome) {
    const auto work = [] {
        const Ref<PeelPotatoScene> sink = Find<PeelPotatoScene>();
        return sink->dirtWashPhase + sink->dryingPhase;
    };
    for (const auto& [tool, sound] : kTools) {
        GoToSink();
        road.Hook();
        if (sound == &M::AirBlowerSound) road.Wash();
        road.HoldToPotato(tool);
        Wait(1);
        ASSERT_TRUE(Sounds(sound)) << tool;
        Back();
        // The count is taken once the question is open, so work done up to that moment is not held
        // against the tool.
        const int done = work();
        Wait(2);
        EXPECT_FALSE(Sounds(sound)) << tool;
        EXPECT_EQ(work(), done) << tool << " worked behind the question";
        // The finger stays down all the while the question is open, and lifts only to answer it.
        Up();
        AnswerHome("ButtonYes");
        Until("HomeScene_to");
        EXPECT_FALSE(Sounds(sound)) << tool;
        // `GoToSink` starts in the garden, so the next round has to begin there.
        Press("ButtonPlay");
        Until("Garden");
    }
}

TEST_F(Chips, RawAndBurntChipsOfferOnlyReplay) {
    GoToFryer();
    // Just short of done, just past it, and never switched off until the level is full.
    for (const auto& [outcome, level] : {std::pair{"raw", 0.28f}, {"burnt", 0.76f}, {"forgotten", 1.f}}) {
        road.StartFrying();
        road.SwitchOffAt(level);
        Wait(3);
        Shot(fmt::format("chips/fry_{}", outcome));
        UntilTouchable("ButtonReplay");
        EXPECT_FALSE(Find("ButtonNext")) << outcome;
        EXPECT_FALSE(Sounds(&M::FryingSound2)) << outcome;
        Wait(0.5f);
        Shot("chips/fry_replay");
        Tap("ButtonReplay");
        // The active scene is already FryChips, so waiting for that alone would succeed at once.
        // Seeing the transition first proves that the scene was loaded again.
        Until("TransitionScene_to");
        Until("FryChips");
    }
    road.StartFrying();
    // Close above the raw 0.28, and already good enough to go on.
    road.SwitchOffAt(0.3f);
    road.FillPlate();
    road.Next("AddSpices");
}

TEST_F(Chips, TheFryerOnlyRattlesUntilItIsPluggedIn) {
    GoToFryer();
    UntilTouchable("Plug");
    Wait(1.5f);
    Tap("ButtonFryer");
    Wait(0.1f);
    EXPECT_EQ(Find<Animator>("ButtonFryer")->state(), "Rattle");
    // A fryer with power has its chips in the oil about 8 seconds after the button, so 10 would be
    // enough to show a false start.
    Wait(10);
    EXPECT_FALSE(Find<FryChips>()->bFrying);
}

TEST_F(Chips, TheHomePromptHoldsTheFryLevelAndHomeIsSilent) {
    GoToFryer();
    road.StartFrying();
    road.AskForHome();
    const float held = FryLevel();
    Wait(12);
    Shot("chips/fry_paused");
    // Exact equality is meant: not even one frame may add to the level.
    EXPECT_EQ(FryLevel(), held);
    AnswerHome("ButtonNo");
    Wait(2);
    EXPECT_GT(FryLevel(), held);

    road.AskForHome();
    // The sound goes on behind the question, so it is leaving the scene that must silence it.
    EXPECT_TRUE(Sounds(&M::FryingSound2));
    AnswerHome("ButtonYes");
    Until("HomeScene_to");
    // The flag is shared between scenes, and if it stayed set the next one would start paused.
    EXPECT_FALSE(Shared<GlobalVariables_to>().bPauseGame);
    EXPECT_FALSE(Sounds(&M::FryingSound) || Sounds(&M::FryingSound2));
}

TEST_F(Chips, APopUpHoldsTheFryerWhereverItIsInItsWork) {
    // Seconds after switching on: heating, waiting for the basket, and lowering it. The chips are in the oil
    // at kInTheOil.
    constexpr float kMoments[] = {2, 5.5f, 7};
    constexpr float kInTheOil = 8;
    const auto paused = [] { return Shared<GlobalVariables_to>().bPauseGame; };
    GoToFryer();
    const Ref<FryChips> fryer = Find<FryChips>();
    // What shows how far the fryer has come.
    const auto work = [&] {
        // Between them these cover heating, the basket's movement and the frying, so the same
        // tuple can be compared at each moment.
        return std::tuple(fryer->animTemperatureInd->normalizedTime(), fryer->animFryerNet->state(),
                          fryer->animFryerNet->normalizedTime(), fryer->bFrying);
    };
    // The home and more games buttons are reached through the settings, which are opened
    // beforehand so that one tap suffices later.
    Press("ButtonSettings");
    Press("Plug");
    Until("the power", [&] { return fryer->ButtonFryer->interactable; });
    Tap("ButtonFryer");
    float worked = 0;
    for (int n = 0; const float moment : kMoments) {
        // Time spent in a pause does not count, so the waits are 2, 3.5 and 1.5 seconds of the
        // fryer's own work.
        Wait(moment - worked);
        worked = moment;
        // The home question opens at the first and third moments, and the more games notice at the
        // second.
        const bool home = n++ % 2 == 0;
        Tap(home ? "ButtonHome" : "ButtonMoreGames");
        const auto held = work();
        Wait(10);
        EXPECT_EQ(work(), held) << moment;
        Press(home ? OnPopUp("PopUpAreYouSure", "ButtonNo") : OnPopUp("PopUpMoreGames", "ButtonYes"));
        Until("the end of the pause", [&] { return !paused(); });
    }
    const double resumed = Time().elapsed();
    Until("frying", [&] { return fryer->bFrying; });
    // The taps themselves take a few frames of work each.
    EXPECT_NEAR(Time().elapsed() - resumed, kInTheOil - kMoments[2], 0.3f);
    road.SwitchOffAt(0.4f);
    road.FillPlate();
}

TEST_F(Chips, TheBackKeyAsksAsSoonAsEachSceneShowsAndWhileTheCutPotatoFliesOff) {
    bool allCut = false;
    // The back key is tried as soon as the curtain no longer covers the scene.
    const auto shows = [this] { Until("the scene to show", [] { return !IsSceneCovered(); }); };
    // Each moment follows the one before, on the way through the game.
    const std::vector<Station> moments{
        {"Garden", shows},
        {"PeelPotato",
         [&] {
             road.Dig();
             road.Next("PeelPotato");
             shows();
         }},
        {"CutPotato",
         [&] {
             road.Hook();
             road.Wash();
             road.Dry();
             road.Peel();
             road.Next("CutPotato");
             shows();
         }},
        {"the last cut",
         [&] {
             // The listener is added before the cutting starts, since `Cut` may return after the
             // event. It writes to a local that outlives the board.
             Find<CuttingBoard>()->onAllCut.Add([&] { allCut = true; });
             road.Cut();
             Until("the last potato to fly off", [&] { return allCut; });
         }},
        {"FryChips",
         [&] {
             road.Next("FryChips");
             shows();
         }},
        {"AddSpices",
         [&] {
             road.StartFrying();
             road.SwitchOffAt(0.5f);
             road.FillPlate();
             road.Next("AddSpices");
             shows();
         }},
        {"PackingMachine",
         [&] {
             road.RunMachine("spices");
             road.Next("PackingMachine");
             shows();
         }},
        {"ShelvesScene",
         [&] {
             road.RunMachine("packing");
             road.Next("ShelvesScene");
             shows();
         }},
    };
    for (const auto& [moment, reach] : moments) {
        reach();
        Back();
        Wait(0.1f);
        EXPECT_EQ(Menus().activeMenu, "PopUpAreYouSure") << "the back key asked nothing in " << moment;
        // Where the question did not open, there is no No button to wait for, so the remaining
        // moments are still tried.
        if (IsPopUpOpen()) AnswerHome("ButtonNo");
    }
    // Playing on to the hub shows that answering No at each moment left nothing stuck.
    road.StockShelves();
    road.Next("HomeScene_to");
}

TEST_F(Chips, YesLeavesAsTheCurtainClosesAndOnlyTheFryerFirstWaitsForItsPauseToEnd) {
    // The curtain's closing, and the second after Yes that the fryer's pause lasts.
    constexpr float kClosing = 1.2f;
    constexpr float kFryerHeld = 1;
    // The three plain scenes are expected to take 1.2 seconds, and the fryer 1 + 1.2 = 2.2.
    const std::vector<std::pair<Station, float>> scenes{
        {{"Garden", [] {}}, kClosing},
        {{"PeelPotato", [this] { GoToSink(); }}, kClosing},
        {{"FryChips", [this] { GoToFryer(); }}, kClosing + kFryerHeld},
        {{"ShelvesScene", [this] { GoToShelves(); }}, kClosing},
    };
    for (const auto& [scene, seconds] : scenes) {
        const auto& [name, reach] = scene;
        reach();
        ASSERT_EQ(Scenes().active(), name);
        road.AskForHome();
        AnswerHome("ButtonYes");
        // The clock is read right after the answer, so the time to open the question is not
        // counted.
        const double answered = Time().elapsed();
        Until("HomeScene_to");
        // The relay takes a frame or two.
        EXPECT_NEAR(Time().elapsed() - answered, seconds, 0.1f) << name;
        Press("ButtonPlay");
        Until("Garden");
    }
}

TEST_F(Chips, TheBackKeyClosesTheMoreGamesNoticeAndTheFryingGoesOn) {
    GoToFryer();
    road.StartFrying();
    Press("ButtonSettings");
    Press("ButtonMoreGames");
    UntilTouchable(OnPopUp("PopUpMoreGames", "ButtonYes"));
    // Read while the notice is open, when the level stands still, so that any rise afterwards
    // comes from frying resumed.
    const float held = FryLevel();
    Back();
    Wait(1.5f);
    EXPECT_FALSE(IsPopUpOpen()) << Menus().activeMenu;
    EXPECT_GT(FryLevel(), held);
    road.SwitchOffAt(0.4f);
    road.FillPlate();
    road.Next("AddSpices");
}

TEST_F(Chips, AWrongOrHastySpiceButtonChangesNothingAndHomeIsSilent) {
    GoToFryer();
    road.StartFrying();
    road.SwitchOffAt(0.7f);
    road.FillPlate();
    road.Next("AddSpices");
    const Ref<ChipsMachineScene> machine = Find<ChipsMachineScene>();
    UntilTouchable(MachineButton(0));
    const int task = machine->task();
    // The button after the right one, wrapping from the last to the first, so it is wrong whatever
    // the task is.
    Tap(MachineButton((task + 1) % ChipsMachineScene::kTaskKinds));
    Wait(0.2f);
    Shot("chips/spices_wrong");
    EXPECT_TRUE(Sounds(&M::ErrorSound));
    EXPECT_FALSE(machine->machineOn());
    EXPECT_EQ(machine->task(), task);

    Tap(MachineButton(task));
    Wait(5);
    // The same button is pressed again while the machine runs, and this must neither restart it
    // nor count for the next task.
    Tap(MachineButton(task));
    Wait(5.5f);
    // 10.5 seconds after the first press the machine has stopped and moved on to a different task.
    EXPECT_FALSE(machine->machineOn());
    EXPECT_NE(machine->task(), task);

    Tap(MachineButton(machine->task()));
    road.AskForHome();
    // The machine must be heard behind the question, so that the silence at home means something.
    EXPECT_TRUE(Sounds(&M::PotatoMachineSound));
    AnswerHome("ButtonYes");
    Until("HomeScene_to");
    EXPECT_FALSE(Sounds(&M::PotatoMachineSound) || Sounds(&M::AddSpiceSound));
}

TEST_F(Chips, AChipDroppedOnATakenPlaceTakesTheNextFreeOne) {
    constexpr Vec2 kAbove{0, 250};
    GoToFryer();
    road.StartFrying();
    road.SwitchOffAt(0.5f);
    road.AwaitPlate();
    Drag("Chip1", "Plate/Place1");
    // Straight down onto the first place, which stays the nearest all the way.
    Down("Chip2");
    // Stopping above the place first makes the last stretch a straight descent.
    Move(0.4f, Spot("Plate/Place1").pixel() + kAbove);
    Move(0.4f, "Plate/Place1");
    Wait(0.5f);
    Up();
    Wait(0.5f);
    // The first place still holds just the first chip, and the second chip has gone to the next
    // place instead of back.
    EXPECT_EQ(Find("Plate/Place1")->childCount(), 1);
    EXPECT_TRUE(Find("Plate/Place2/Chip2"));
}

TEST_F(Chips, TheShelvesHintComesOnlyToAPlayerWhoWaits) {
    for (const bool waits : {true, false}) {
        // The shelves are loaded directly, which gives both rounds the same fresh start.
        Load("ShelvesScene");
        road.AwaitBag();
        // Quick enough to land before the hint is due.
        if (!waits) road.ShelveBag(1, 0.2f);
        EXPECT_EQ(HintWithin(4), waits) << (waits ? "waited" : "began at once");
    }
}

TEST_F(Chips, EverySceneSurvivesAMonkey) {
    for (const char* scene :
         {"PeelPotato", "CutPotato", "FryChips", "AddSpices", "PackingMachine", "ShelvesScene", "Garden"}) {
        // The new seed gives each scene its own monkey, and an odd one turns video on, so the
        // scenes alternate between the two settings. The flag has to be set before `Boot`.
        options.flags.video = ++seed % 2;
        Boot();
        road.Enter();
        // `Load` jumps over the scenes between, so the potatoes are dug up first for the later
        // scenes to work with.
        road.Dig();
        Load(scene);
        Monkey(40);
    }
}

/// A monkey seldom gets past a scene's first step by itself, so it is handed the game at each step, with the
/// steps before it done, and a grown-up then takes it back to the hub.
TEST_F(Chips, NoStepFaultsInAMonkeysHands) {
    // Each goes on from the step before.
    const std::vector<Station> steps{
        {"the digging", [] {}},
        {"the hook",
         [this] {
             road.Dig();
             road.Next("PeelPotato");
         }},
        {"the hose", [this] { road.Hook(); }},
        {"the blower", [this] { road.Wash(); }},
        {"the peeler", [this] { road.Dry(); }},
        {"the knife",
         [this] {
             road.Peel();
             road.Next("CutPotato");
         }},
        {"the fryer",
         [this] {
             road.Cut();
             road.Next("FryChips");
         }},
        {"the frying", [this] { road.StartFrying(); }},
        {"the plate", [this] { road.SwitchOffAt(0.5f); }},
        {"the spices",
         [this] {
             road.FillPlate();
             road.Next("AddSpices");
         }},
        {"the packing",
         [this] {
             road.RunMachine("spices");
             road.Next("PackingMachine");
         }},
        {"the shelves",
         [this] {
             road.RunMachine("packing");
             road.Next("ShelvesScene");
         }},
    };
    std::vector<Station> stations;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        // The station for step n runs steps 0 to n: "the hose", at 2, digs, goes to the sink and
        // hooks the potatoes. `step` is copied because the loop changes it, while `steps` is
        // referred to and outlives the stations.
        stations.emplace_back(steps[step].first, [&steps, step] {
            for (std::size_t done = 0; done <= step; ++done) steps[done].second();
        });
    }
    // A station replays the game from the digging on, so it needs a newly booted game standing in
    // the garden.
    HandEachStationToAMonkey(*this, stations, [this] {
        Boot();
        road.Enter();
    });
}

}  // namespace

}  // namespace playhouse::chips
