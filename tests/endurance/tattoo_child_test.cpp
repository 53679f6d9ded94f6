#include "tests/support/tattoo_child_road.h"

namespace playhouse::tattoo {
namespace {

/// A small child plays the whole game twice in one run, and each time it stops halfway it looks at the More
/// games popup for a while before it closes it and goes on.
class TattooChildAgain : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(TattooChildAgain, PlaysTwoWholeGamesStoppingAtThePopUp) {
    options.flags.video = GetParam();
    Boot();
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        ChildRoad{*this, ChildFinger::Stop::HomeQuestion}.Play();
        EXPECT_EQ(Scenes().active(), "menu");
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnlockModes, TattooChildAgain, testing::Values(1, 0));

}  // namespace
}  // namespace playhouse::tattoo
