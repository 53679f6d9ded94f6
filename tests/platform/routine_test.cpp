/*
 * Starts routines on one component of a shown scene, lets time pass through Pass or Frames, and
 * checks how far the routines have come. They leave their traces in count and place, which belong
 * to the fixture and so can be read while a routine is suspended.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

struct RoutineTest : EngineTest {
    RoutineTest() {
        Show([this](Node canvas) { owner = canvas.Group("Owner").Add<Component>(); });
    }

    Routine CountEvery(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine StopEverythingAndGoOn() {
        co_await NextFrame();
        owner->StopAllRoutines();
        // Runs although the routine has just been stopped: it is in the middle of a step, and only
        // the next wait never returns, so count stays at 100.
        count = 100;
        co_await NextFrame();
        count = 200;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine GlideThenFail() {
        co_await Over(0.5f, [&](float t) { place = t; });
        ++count;
        co_await Fail();
        ++count;
    }

    Ref<Component> owner;
    int count = 0;
    float place = 0;
};

// A second holds 60 frames and 50 physics steps. At a time scale of 0 scaled seconds and physics
// stand still, while real seconds and frames go on.
TEST_F(RoutineTest, EachWaitKeepsItsOwnTime) {
    const struct {
        Wait wait;
        float timeScale;
        int resumedInASecond;
    } cases[] = {
        {Seconds(0.25f), 1, 4}, {Seconds(0.25f), 0, 0},     {RealSeconds(0.25f), 0, 4}, {NextFrame(), 0, 60},
        {EndOfFrame(), 1, 60},  {NextPhysicsStep(), 1, 50}, {NextPhysicsStep(), 0, 0},
    };
    for (const auto& c : cases) {
        count = 0;
        Time().scale = c.timeScale;
        owner->StartRoutine("Count", CountEvery(c.wait));
        EXPECT_EQ(count, 1) << "The first step runs at once";
        Pass(1);
        EXPECT_EQ(count - 1, c.resumedInASecond) << "case " << &c - cases;
        owner->StopRoutine("Count");
    }
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivation) {
    owner->StartRoutine(CountEvery(NextFrame()));
    owner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(count, 3);

    owner->object().SetActive(false);
    // Started on an inactive object, the routine does not take even its first step, so count stays
    // at 3.
    owner->StartRoutine(CountEvery(NextFrame()));
    owner->object().SetActive(true);
    Frames(2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWaitAndTimedCallsGoOn) {
    int calls = 0;
    owner->CallEvery("Tick", 0.1f, 0.1f, [&] { ++calls; });
    owner->StartRoutine(StopEverythingAndGoOn());
    Pass(1);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(calls, 10);

    owner->CancelCall("Tick");
    Pass(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndAndItsFaultEndsBoth) {
    owner->StartRoutine(GlideThenFail());
    Pass(0.25f);
    EXPECT_NEAR(place, 0.5f, 0.05f);
    Pass(1);
    EXPECT_EQ(place, 1);
    // The fault passes from Fail through its co_await, so the second increment is never reached.
    EXPECT_EQ(count, 1);
    EXPECT_THAT(Logs().TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace playhouse
