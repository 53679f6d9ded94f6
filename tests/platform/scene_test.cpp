/*
 * Checks the life of scenes and objects by having components write each call they get into a
 * shared diary, which the tests compare as a whole, order included. A test shows a scene, empties
 * the diary with Read, runs one or more frames and reads again. Witness notes creation, starting
 * and ending, and the types derived from it add the steps of a frame. The later tests look at
 * references, searching, parents, messages, touches and dates, some of them without the diary.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down the calls of its life.
struct Witness : Component {
    Witness(Diary& lines, std::string prefix) : diary(lines), who(std::move(prefix)) {}

    void Note(const std::string& what) { diary.push_back(who + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneLoaded(const std::string& scene) override { Note("loaded " + scene); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
    std::string who;
};

/// Writes down the calls of each frame too.
struct FrameWitness : Witness {
    explicit FrameWitness(Diary& lines, std::string prefix = "") : Witness(lines, std::move(prefix)) {
        // Makes Note itself the answer, so the text sent with the message becomes the line in the
        // diary.
        Answers("Answer", &FrameWitness::Note);
        Listens(Gesture::Down, [this](const PointerEvent&) { Note("pointer"); });
    }

    // Both arguments are taken by value because the routine outlives the call that starts it: a
    // reference to the text would dangle by the time the wait is over.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
};

// Each has one of the calls of a frame.
struct Physicist : Witness {
    using Witness::Witness;
    void OnPhysicsStep() override { Note("physics"); }
};
struct Worker : Witness {
    using Witness::Witness;
    void OnFrame() override { Note("frame"); }
};
struct Mover : Witness {
    using Witness::Witness;
    void OnAnimate() override { Note("animate"); }
};
struct Sweeper : Witness {
    using Witness::Witness;
    void OnLateFrame() override { Note("late"); }
};

/// Changes the scene once in its frame step, and once in its animation.
struct Stagehand : Component {
    void OnFrame() override {
        // Puts an empty function in place before the old one runs, so the change happens once
        // however many frames follow.
        std::exchange(inFrame, [] {})();
    }
    void OnAnimate() override {
        std::exchange(inAnimation, [] {})();
    }

    std::function<void()> inFrame = [] {}, inAnimation = [] {};
};

struct Diarist {
    Diary diary;
    // Empties the diary too, so each check sees only what was written since the last one.
    Diary Read() { return std::exchange(diary, {}); }
};

// The diary is the first base, so that it outlasts the objects that write in it.
struct SceneTest : Diarist, EngineTest {};

TEST_F(SceneTest, AFrameMakesItsCallsInOrder) {
    Ref<FrameWitness> witness;
    Show([&](Node canvas) { witness = canvas.TouchArea("Pad", kScreenSize).Add<FrameWitness>(diary); });
    // Joins after Show, so its start is still due and falls at the beginning of the next frame.
    Node(*Find("Canvas")).Group("Newcomer").Add<Witness>(diary, "newcomer ");
    Read();

    // Destroyed before the frame begins, the witness still takes part in all of it; its disable
    // and destroy come last.
    witness->object().Destroy();
    // The routines are started in another order than they resume in, so the diary shows that the
    // kind of wait decides and not the order of starting.
    witness->StartRoutine(witness->NoteAfter(EndOfFrame(), "frame's end"));
    witness->StartRoutine(witness->NoteAfter(Seconds(0), "waited"));
    witness->StartRoutine(witness->NoteAfter(NextPhysicsStep(), "after physics"));
    witness->CallAfter("Timed", 0, [&] { witness->Note("timed"); });
    Input().FingerDown(0, {1, 1});
    app.Answer("Answer", "host", "Pad");
    // A frame exactly as long as one physics step, so that there is a single physics call in it.
    app.Frame(kPhysicsStep);

    EXPECT_THAT(Read(),
                ElementsAre("host", "newcomer start", "physics", "after physics", "pointer", "frame", "timed",
                            "waited", "animate", "late", "frame's end", "disable", "destroy"));
}

TEST_F(SceneTest, EachCallOfAFrameReachesWhatHasItFrameAfterFrameInTheOrderOfCreation) {
    Show([&](Node canvas) {
        canvas.Add<Sweeper>(diary, "1 ");
        canvas.Add<Mover>(diary, "2 ");
        canvas.Add<FrameWitness>(diary, "3 ");
        canvas.Add<Worker>(diary, "4 ");
        canvas.Add<Physicist>(diary, "5 ");
        canvas.Add<Sweeper>(diary, "6 ");
    });
    Read();
    // The calls are grouped by kind, and within a kind by creation. Later frames must give the
    // same list, neither losing nor repeating anyone.
    for (int frame = 0; frame < 3; ++frame) {
        app.Frame(kPhysicsStep);
        EXPECT_THAT(Read(), ElementsAre("3 physics", "5 physics", "3 frame", "4 frame", "2 animate",
                                        "3 animate", "1 late", "3 late", "6 late"));
    }
}

TEST_F(SceneTest, WhatJoinsAFrameIsAnimatedInItAndStartsBeforeItsFirstFrame) {
    Ref<Stagehand> stagehand;
    Ref<Witness> early, sleeper, leaver;
    Show([&](Node canvas) {
        early = canvas.Add<Mover>(diary, "early ");
        stagehand = canvas.Add<Stagehand>();
        sleeper = canvas.Add<FrameWitness>(diary, "sleeper ");
        leaver = canvas.Add<FrameWitness>(diary, "leaver ");
        early->SetEnabled(false);
        sleeper->SetEnabled(false);
    });
    // The sleeper and the leaver were created after the stagehand, so their turns are still to
    // come. The leaver loses its frame call at once. The sleeper and the new one get none, as they
    // have not started yet, but they are animated in this same frame.
    stagehand->inFrame = [&] {
        Node(*Find("Canvas")).Group("New").Add<FrameWitness>(diary, "new ");
        sleeper->SetEnabled(true);
        leaver->SetEnabled(false);
    };
    // The early one's turn has passed.
    stagehand->inAnimation = [&] { early->SetEnabled(true); };
    Read();

    app.Frame(kPhysicsStep);
    // The early one, enabled when its place in the animation has gone by, is animated after the
    // others instead of waiting a frame. None of the three gets a late call before it has started.
    EXPECT_THAT(Read(),
                ElementsAre("leaver physics", "new create", "new enable", "sleeper enable", "leaver disable",
                            "early enable", "sleeper animate", "new animate", "early animate"));
    app.Frame(kPhysicsStep);
    EXPECT_THAT(Read(), ElementsAre("early start", "sleeper start", "new start", "sleeper physics",
                                    "new physics", "sleeper frame", "new frame", "early animate",
                                    "sleeper animate", "new animate", "sleeper late", "new late"));
}

TEST_F(SceneTest, ALoadEndsTheOldSceneThenCreatesAnnouncesAndStartsTheNew) {
    Show([&](Node canvas) { canvas.Add<Witness>(diary, "old "); }, "Old");
    const Node kept = Node(Objects().root()).Group("Kept");
    // Outlives the load: it is not ended with the old scene, and it hears of the new one before
    // the new scene's own objects do.
    kept.Add<Witness>(diary, "kept ").object().KeepAcrossScenes();
    Frames(1);
    Read();

    Show(
        [&](Node canvas) {
            canvas.Group("Shown").Add<Witness>(diary, "new ");
            canvas.Group("Hidden").Add<Witness>(diary, "hidden ").object().SetActive(false);
            canvas.Add<Witness>(diary, "disabled ").SetEnabled(false);
            diary.push_back("built");
        },
        "New");
    // The whole scene is built before anything in it is created. The hidden one is not even
    // created until it becomes active; the disabled one is created, but neither enabled nor told
    // of the loading.
    EXPECT_THAT(Read(), ElementsAre("old disable", "old destroy", "built", "new create", "new enable",
                                    "disabled create", "kept loaded New", "new loaded New", "new start"));

    Find("Canvas")->Child("Hidden").SetActive(true);
    EXPECT_THAT(Read(), ElementsAre("hidden create", "hidden enable"));
    EXPECT_THROW(Scenes().Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, ABackgroundLoadReportsProgressAndCanBeHeld) {
    // Showing a scene under a name also makes it known for loading later. Splash replaces it, so
    // Next is not the active scene when the load begins.
    Show([](Node) {}, "Next");
    Show([](Node) {}, "Splash");
    const auto load = Scenes().LoadInBackground("Next");
    // While this is false the load stops at kReady, however many frames pass, and the old scene
    // stays active.
    load->allowActivation = false;
    Frames(5);
    EXPECT_EQ(load->progress, BackgroundLoad::kReady);
    EXPECT_EQ(Scenes().active(), "Splash");

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->done());
    EXPECT_EQ(Scenes().active(), "Next");
}

TEST_F(SceneTest, AReferenceEmptiesWithItsTargetAndUsingItIsAFaultThatStopsOneStep) {
    Ref<Object> cup;
    Ref<Witness> part, user;
    Show([&](Node canvas) {
        cup = canvas.Group("Cup");
        part = Node(*cup).Group("Lid").Add<Witness>(diary, "");
        user = canvas.Add<Witness>(diary, "");
    });
    cup->Destroy();
    // Destroying takes effect at the end of the frame, so until then both references hold. Then
    // the child's empties along with its parent's.
    EXPECT_TRUE(cup && part);
    Frames(1);
    EXPECT_FALSE(cup || part);

    Read();
    // Faults are still collected with the log off, as the check below shows.
    Logs().enabled = false;
    // The comma puts the note after the use of the empty reference, which ends this call. The
    // other timed call still has to run in the same frame.
    user->CallAfter("Bad", 0, [&] { cup->SetActive(true), user->Note("not reached"); });
    user->CallAfter("Good", 0, [&] { user->Note("went on"); });
    Frames(1);
    EXPECT_THAT(Read(), ElementsAre("went on"));
    EXPECT_THAT(Logs().TakeFaults(), ElementsAre(HasSubstr("empty reference to Object")));
}

TEST_F(SceneTest, FindingSeesActiveObjectsAtAnyDepthAndChildrenSeeAll) {
    Show([](Node canvas) {
        canvas.Group("Menus").Group("Other");
        const Node menus = canvas.Group("Deep").Group("Menus");
        menus.Group("Shown").Tagged("Potato");
        menus.Group("Hidden").Hidden();
    });
    // The first Menus has no Shown, so the search must go on to the one inside Deep. Each step of
    // a path has to be a direct child, which is why Canvas/Shown finds nothing.
    EXPECT_EQ(Find("Menus/Shown")->path(), "Canvas/Deep/Menus/Shown");
    EXPECT_FALSE(Find("Hidden") || Find("Canvas/Shown") || Find(""));
    EXPECT_TRUE(Find("Deep")->FindChild("Menus/Hidden"));
    EXPECT_THROW(Find("Deep")->Child(1), std::out_of_range);
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
    Show([](Node canvas) {
        canvas.Group("From").Size(300, 200).At(140, 0).Turn(30).Layer("Item").Turn(15).Scale(2);
        // The new parent is turned, mirrored and half as large, so the item's own position, turn
        // and scale must all change for its corner to stay in place.
        canvas.Group("To").Size(50, 50).Pivot(0, 1).At(-70, 280).Turn(-50).Scale(-0.5f, 0.5f);
    });
    Object& item = *Find("Item");
    const auto corner = [&] { return item.toWorld() * item.rect().max; };
    const Vec2 before = corner();
    item.SetParent(*Find("To"));
    EXPECT_LT(Distance(corner(), before), 1e-4f);
    EXPECT_LT(Distance(item.position(), {1, 0}), 1e-4f);
    // The item is now a child of To, so this would close a ring of parents.
    EXPECT_THROW(Find("To")->SetParent(item), std::logic_error);
}

TEST_F(SceneTest, AMessageReachesEveryComponentThatAnswersAndMayRequireOne) {
    Show([&](Node) {
        MainCamera()->object().Add<FrameWitness>(diary);
        // Disabled, it still answers, so hello is noted twice. A message without any answer is a
        // fault only when a receiver is required.
        MainCamera()->object().Add<FrameWitness>(diary).SetEnabled(false);
    });
    Read();
    SceneMessage("Answer", "hello");
    SceneMessage("Unheard");
    EXPECT_THAT(Read(), ElementsAre("hello", "hello"));
    EXPECT_THAT(Logs().TakeFaults(), IsEmpty());

    SceneMessage("Unheard", {}, Receiver::Required);
    EXPECT_THAT(Logs().TakeFaults(), ElementsAre(HasSubstr("Unheard")));
}

TEST_F(SceneTest, AQuickFlickIsSeenAsPressMoveAndReleaseWhileARestingHandIsIgnored) {
    Input().FingerDown(7, {10, 10});
    Input().FingerDown(8, {500, 500});
    Input().FingerMove(7, {900, 20});
    Input().FingerUp(7);
    // All four events come before the first frame, yet each phase gets a frame of its own; shown
    // only in its last state, the press would be missed. The second finger, down while the first
    // is, never appears among the touches.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Frames(1);
        ASSERT_EQ(Input().touches().size(), 1u);
        EXPECT_EQ(Input().touches()[0].phase, phase);
    }
    Frames(1);
    EXPECT_THAT(Input().touches(), IsEmpty());
    // The move to 900 is held at the screen's width of 800.
    EXPECT_EQ(Input().pointerPosition(), Vec2(800, 20));
}

TEST(Dates, OnlyTheOneFormatIsRead) {
    EXPECT_EQ(FormatDateTime(*ParseDateTime("2028-02-29T23:59:58")), "2028-02-29T23:59:58");
    // 2027 is no leap year, unlike 2028. The last text is exactly as long as a date in the right
    // format, 19 characters, so checking the length is not enough.
    for (const char* text :
         {"", "2027-02-29T10:00:00", "2027-01-05 10:00:00", "2027-01-05T24:00:00", "yesterday at ten am"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace playhouse
