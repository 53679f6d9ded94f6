/*
 * Follows the hint hand through time: where it is, when it goes and when it returns. The
 * constructor lays out two hints and starts the first, so each test begins with hint 0 under way.
 * The hand is judged by its place and by the alpha of its holder, as a hidden hand stays in the
 * scene.
 */
#include "content/common/hints.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

/// In the mixing scene phases 0 and 1 are slides, with no delay.
struct Tutorial : EngineTest {
    Tutorial() {
        Show(
            [](Node canvas) {
                Hints<Tutorial1>(canvas, {{{-200, 0}, {200, 100}}, {{0, 300}, {0, 0}, {1, -1}}});
            },
            "MixSlush");
        hints().ShowTutorial(0);
    }

    static Tutorial1& hints() { return *Tutorial1::Instance(); }
    static Object& hand() { return hints().animTutorial->object(); }
    static bool seen() { return hints().animTutorialHolder->object().Get<CanvasGroup>()->alpha > 0; }
    static bool SeenAt(Vec2 place) { return seen() && Distance(hand().localPosition(), place) < 1; }
};

TEST_F(Tutorial, SlidesLeavesAndComesBack) {
    Pass(1);
    EXPECT_TRUE(SeenAt({-200, 0}));
    Pass(1.3f);
    EXPECT_TRUE(SeenAt({200, 100}));
    Pass(1);
    hints().ShowTutorial(7);  // No such hint, so nothing changes.
    // This wait ends 6.0 seconds after the start, when the hand must be gone; 0.7 later, at 6.7,
    // it must be back where it began.
    Pass(2.7f);
    EXPECT_FALSE(seen());
    Pass(0.7f);
    EXPECT_TRUE(SeenAt({-200, 0}));
}

TEST_F(Tutorial, ANewHintReplacesTheOneShowing) {
    Pass(1);
    hints().ShowTutorial(1);
    Pass(1);
    EXPECT_TRUE(SeenAt({0, 300}));
    EXPECT_EQ(hand().scale, Vec2(1, -1));
}

TEST_F(Tutorial, ScenesWithoutARowInTheTableShowNoHint) {
    // The chips game's scenes have a table of their own.
    for (const char* scene : {"HomeScene", "Garden"}) {
        Show([](Node canvas) { Hints<Tutorial1>(canvas, {{{-200, 0}, {200, 100}}}); }, scene);
        hints().ShowTutorial(0);
        Pass(3);
        EXPECT_FALSE(seen()) << scene;
    }
}

TEST_F(Tutorial, StopsForGoodAtAnyMoment) {
    // Stops the hint on its first frame, around the seventh to tenth and much later, as a stop
    // must hold whatever step it interrupts.
    for (const int frames : {1, 7, 8, 9, 10, 100, 200}) {
        hints().ShowTutorial(0);
        Frames(frames);
        hints().StopTutorial();
        Pass(0.3f);
        for (int second = 0; second < 7; ++second, Pass(1)) ASSERT_FALSE(seen()) << frames;
    }
}

TEST_F(Tutorial, AHintWaitsWhileSomethingIsHeldAndComesBackAfterAHesitationUnlessStopped) {
    // Looks every tenth of a second and returns as soon as the hand shows, so a false answer has
    // used up the whole time.
    const auto seenWithin = [this](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f, Pass(0.1f)) {
            if (seen()) return true;
        }
        return false;
    };
    Pass(1);
    ASSERT_TRUE(seen());
    hints().Withhold(true);
    Pass(0.3f);
    EXPECT_FALSE(seen()) << "the hand stayed over what is held";
    hints().ShowTutorial(1);
    EXPECT_FALSE(seenWithin(6)) << "a hint asked for while something was held";
    hints().Withhold(false);
    EXPECT_FALSE(seenWithin(3.3f)) << "the hint came back before the player hesitated";
    // Together with the 3.3 seconds above, this places the return between 3.3 and 4.3 seconds
    // after the release.
    EXPECT_TRUE(seenWithin(1));
    EXPECT_TRUE(SeenAt({0, 300})) << "the hint asked for during the hold";

    hints().Withhold(true);
    hints().StopTutorial();
    hints().Withhold(false);
    Pass(0.3f);
    EXPECT_FALSE(seenWithin(7)) << "a hint stopped while something was held came back";
}

}  // namespace
}  // namespace playhouse
