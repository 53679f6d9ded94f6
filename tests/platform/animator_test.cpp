/*
 * Builds a box with a child lid, gives the box's animator clips and states, runs frames by hand
 * and compares the resulting poses with worked-out values. Calls in the clips push into a shared
 * list of notes, so the list shows which events ran and in what order. The state declared first
 * starts by itself; tests reach others through Play, CrossFade, Then or parameters. The first
 * frame of a state poses it at time zero, which is why Frames(1) often comes before the time that
 * is counted.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Turns steadily, so that the angle tells the time.
Clip Sweep(float seconds, float from, float to) {
    // With Sweep(1, 0, 100), for example, a rotation of 30 means that 0.3 seconds of the clip have
    // played.
    return Clip(seconds).Turn({{0, from}, {seconds, to, Ease::Linear}});
}

struct AnimatorTest : EngineTest {
    AnimatorTest() {
        Show([this](Node canvas) {
            const Node made = canvas.Group("Box").At(50, 0);
            box = made;
            lid = made.Group("Lid");
            animator = made.Animate();
        });
    }

    // The returned call keeps its own copy of the text but writes through the fixture, so it may
    // run only while the test lives.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // A Ref turns false once its object is destroyed, which the test that destroys the box relies
    // on.
    Ref<Object> box, lid;
    Ref<Animator> animator;
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : {Ease::Smooth, Ease::Linear, Ease::In, Ease::Out, Ease::InBack, Ease::OutBack,
                            Ease::OutBounce, Ease::OutElastic}) {
        for (int i = 0; i < 1000; ++i) {
            // Samples a thousandth apart may differ by 0.02 at most, a slope of 20. The steep
            // parts of a bounce pass, while a sudden step of 0.03 would fail.
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f)
                << static_cast<int>(ease);
        }
    }
}

TEST_F(AnimatorTest, AStateBeginsAtTimeZeroEndsExactlyAndThenLetsGo) {
    box->Add<Component>().Answers("MenuOpened", [&](const Argument&) { notes.push_back("opened"); });
    // On moves the target for the tracks after it: scale and shift act on the box, the turn on its
    // lid.
    animator->State("Idle").State("Open", Clip(0.6f)
                                              .Scale({{0, 0}, {0.4f, 1, Ease::OutBack}})
                                              .Shift({{0, {0, 0}}, {0.3f, {0, 120}}})
                                              .On("Lid")
                                              .Turn({{0.3f, 0}, {0.6f, 40}})
                                              .Call(0, Note("begun"))
                                              .Event(0.6f, "MenuOpened"));
    animator->Play("Open");
    EXPECT_EQ(animator->state(), "Open");
    Frames(1);
    EXPECT_EQ(box->scale, Vec2(0));
    EXPECT_THAT(notes, ElementsAre("begun"));

    Pass(0.3f);
    // A restart would leave the lid at 0.3 seconds, where its turn only begins, and not at 40.
    animator->Play("Open");  // Already playing, so it goes on.
    Pass(0.3f);
    // The shift is added to the place the box was built at: (50, 0) + (0, 120).
    EXPECT_EQ(box->anchoredPosition, Vec2(50, 120));
    EXPECT_EQ(lid->rotation, 40);

    // A clip that has ended must stop writing its last pose, or the lid would jump back to 40.
    lid->rotation = 7;
    Pass(1);
    EXPECT_EQ(lid->rotation, 7);
    EXPECT_THAT(notes, ElementsAre("begun", "opened"));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndCarriesItsTimeOn) {
    // The calls are added out of order on purpose: they have to run by their time in the clip, not
    // by the order of adding.
    animator->State("First", Sweep(0.05f, 0, 5).Call(0.05f, Note("end")).Call(0.01f, Note("early")))
        .Then("Round")
        .State("Round", Sweep(0.08f, 0, 8).Loop().Call(0, Note("lap")));
    Frames(1);
    // One frame spans several clips. First uses 0.05 of the 0.25 seconds and leaves 0.2 for Round,
    // which is two laps of 0.08 and 0.04 more. Laps therefore begin at 0, 0.08 and 0.16, and the
    // box ends halfway through a lap, at 4.
    app.Frame(0.25f);
    EXPECT_THAT(notes, ElementsAre("early", "end", "lap", "lap", "lap"));
    EXPECT_NEAR(box->rotation, 4, 0.01f);
}

TEST_F(AnimatorTest, AnEventCanFreezeTheClipAtItsOwnMoment) {
    animator->State("Run",
                    Sweep(1, 0, 100).Call(0.1f, [&] { animator->speed = 0; }).Call(0.2f, Note("later")));
    Frames(1);
    // The frame is long enough to reach the call at 0.2, but the call at 0.1 sets the speed to
    // zero. The rest of the frame's time must be dropped, leaving the box at exactly 10.
    app.Frame(0.25f);
    Pass(1);
    EXPECT_FLOAT_EQ(box->rotation, 10);
    EXPECT_THAT(notes, ElementsAre());

    animator->speed = 2;
    // At double speed 0.1 seconds play 0.2 of the clip, from 0.1 to 0.3, and pass the call at 0.2
    // on the way.
    Pass(0.1f);
    EXPECT_NEAR(box->rotation, 30, 0.01f);
    EXPECT_THAT(notes, ElementsAre("later"));
}

TEST_F(AnimatorTest, AnEventMayPlayHideOrDestroy) {
    // Both calls sit at the same moment. The first one interrupts the clip, so the second must not
    // run, although it was already due.
    const auto interrupted = [&](std::function<void()> call) {
        return Sweep(0.1f, 0, 10).Call(0.1f, std::move(call)).Call(0.1f, Note("too late"));
    };
    animator->State("Idle")
        .State("Again", interrupted([&] { animator->Play("Again"); }))
        .State("Hide", interrupted([&] { box->SetActive(false); }))
        .State("Destroy", interrupted([&] { box->DestroyNow(); }));
    const auto playThrough = [&](std::string_view state) {
        // Brings the box back after the round that hid it; the other rounds find it active
        // already.
        box->SetActive(true);
        animator->Play(state);
        Frames(1);
        app.Frame(0.25f);
    };

    playThrough("Again");
    // Played anew from its own last moment, the state starts at zero and the 0.15 seconds left of
    // the frame are not carried into it.
    EXPECT_EQ(box->rotation, 0);
    playThrough("Hide");
    // Hiding the object puts its animator back to the state declared first.
    EXPECT_EQ(animator->state(), "Idle");
    playThrough("Destroy");
    EXPECT_FALSE(box);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(AnimatorTest, WhatIsBrokenIsOneFaultAndTheClipGoesOn) {
    animator->State("Run", Sweep(0.5f, 0, 50)
                               .Fill({{0, 1}})
                               .On("Handle")
                               .Scale({{0, 1}})
                               .Call(0.2f, [] { throw std::runtime_error("broken"); })
                               .Call(0.2f, Note("next")));
    Pass(1);
    // The missing child and the missing Image are each reported once, not in every frame that
    // would pose them. The exception is caught as well, so the next call at the same moment still
    // runs.
    EXPECT_THAT(Logs().TakeFaults(),
                ElementsAre(HasSubstr("Handle"), HasSubstr("Image"), HasSubstr("broken")));
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_EQ(box->rotation, 50);
    // An unknown state is the caller's mistake and throws, unlike a broken part of a clip, which
    // is logged.
    EXPECT_THROW(animator->Play("Walk"), std::invalid_argument);
}

TEST_F(AnimatorTest, ScrubbingPassesNoEventAndADisabledAnimatorKeepsItsPlace) {
    animator->State("Rise", Sweep(1, 0, 100).Call(0.3f, Note("passed"))).speed = 0;
    // The shares go back as well as forth, and at speed zero only Play moves the clip. Jumping
    // from 0.25 to 0.75 crosses the call at 0.3 without running it.
    for (const float share : {0.5f, 1.f, 0.25f, 0.75f}) {
        animator->Play("Rise", share);
        Frames(3);
        EXPECT_FLOAT_EQ(box->rotation, share * 100);
    }
    EXPECT_THAT(notes, ElementsAre());

    animator->speed = 1;
    animator->SetEnabled(false);
    box->rotation = 0;
    Pass(1);
    EXPECT_EQ(box->rotation, 0);

    animator->SetEnabled(true);
    animator->realTime = true;
    Time().scale = 0;
    Pass(0.1f);
    // The clip resumes from its 0.75 and adds 0.1 of real time, even though scaled time stands
    // still.
    EXPECT_NEAR(box->rotation, 85, 0.01f);
}

TEST_F(AnimatorTest, ACrossFadeStartsFromWhatShowsAndMayOutlastItsClip) {
    // Down has a single key at time zero, so the fade of 0.2 seconds goes on after the clip itself
    // is over.
    animator->State("Up").State("Down", Clip().Turn({{0, 100}}));
    box->rotation = 20;
    animator->CrossFade("Down", 0.2f);
    Frames(1);
    EXPECT_EQ(box->rotation, 20);
    Pass(0.1f);
    // Halfway through the fade: 20 + 0.5 * (100 - 20) = 60.
    EXPECT_NEAR(box->rotation, 60, 0.01f);
    Pass(0.2f);
    EXPECT_EQ(box->rotation, 100);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    // When leads to Open from whatever state is playing, Open included, while Add names the state
    // it starts from.
    animator->State("Shut")
        .State("Open", Sweep(0.5f, 0, 50))
        .OnEnter([&](Animator&) { notes.push_back("entered"); })
        .State("Wave")
        .When(Triggered("tOpen"), "Open")
        .Add({.from = "Open", .to = "Wave", .when = IntegerIs("IdleIndex", 2), .atEnd = true})
        .Add({.from = "Wave", .to = "Shut", .when = BoolIs("bClose", true)});
    animator->SetTrigger("tOpen");
    Pass(1);
    // The trigger was spent on the first entry, so Open is entered again only now. It starts over,
    // and at 0.25 of its 0.5 seconds the transition marked atEnd has to wait, though IdleIndex
    // already matches.
    animator->SetTrigger("tOpen");
    animator->SetInteger("IdleIndex", 2);
    Pass(0.25f);
    EXPECT_EQ(animator->state(), "Open");
    Pass(0.5f);
    EXPECT_EQ(animator->state(), "Wave");
    animator->SetBool("bClose", true);
    Pass(1);
    EXPECT_EQ(animator->state(), "Shut");
    EXPECT_THAT(notes, ElementsAre("entered", "entered"));
}

TEST_F(AnimatorTest, EveryStateFollowsAReparentedTarget) {
    // With puts one clip inside another, and its second argument delays it. In Drop the sweep
    // starts at 0.1, so 0.15 seconds in it is halfway from 10 to -10, at 0.
    animator->State("Lift", Clip().On("Lid").With(Sweep(0.1f, 0, 10)))
        .State("Drop", Clip().On("Lid").With(Sweep(0.1f, 10, -10), 0.1f).Fade({{0, 0.5f}}));
    Frames(2);
    // The lid is no longer below the box, so looking its name up from there would now fail. Drop
    // has not played yet and must still find it.
    lid->SetParent(*box->parent());
    Pass(0.2f);
    EXPECT_EQ(lid->rotation, 10);
    animator->Play("Drop");
    Frames(1);
    Pass(0.15f);
    EXPECT_NEAR(lid->rotation, 0, 0.01f);
    EXPECT_EQ(lid->Get<CanvasGroup>()->alpha, 0.5f);
}

TEST_F(AnimatorTest, WhatAnAnimationSetsGoingIsPosedInTheSameFrame) {
    // Each is set going by one whose turn comes later.
    animator->State("Idle").State("Open", Sweep(1, 30, 90));
    const Node shown = Node(*box->parent()).Group("Shown");
    shown.Plays(Sweep(1, 5, 50).Call(0, [&] { animator->Play("Open"); })).Hidden();
    Node(*box->parent()).Group("Director").Plays(Clip().On(shown).Show({{0, true}}));
    // One frame has to carry the whole chain: Director shows Shown, whose call at time zero plays
    // Open on the box. A pose put off to the next frame would leave the box at 0 instead of 30.
    Frames(1);
    EXPECT_EQ(shown->rotation, 5);
    EXPECT_EQ(box->rotation, 30);
}

}  // namespace
}  // namespace playhouse
