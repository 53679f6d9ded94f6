#include "tests/support/tattoo_child_road.h"

namespace playhouse::tattoo {
namespace {

/// A small child plays the whole game from an empty store to the hub, with the unlock mode of the parameter.
class TattooChild : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(TattooChild, PlaysFromAnEmptyStoreToTheHub) {
    options.flags.video = GetParam();
    Boot();
    ChildRoad{*this, ChildFinger::Stop::LetGo}.Play();
    EXPECT_EQ(Scenes().active(), "menu");
}

INSTANTIATE_TEST_SUITE_P(BothUnlockModes, TattooChild, testing::Values(1, 0));

}  // namespace
}  // namespace playhouse::tattoo
