#include "tests/support/child_row.h"
#include "tests/support/tattoo_child_road.h"

namespace playhouse::tattoo {
namespace {

/// A small child plays the whole game from an empty store to the hub.
class TattooChild : public Playthrough, public testing::WithParamInterface<ChildRow> {};

TEST_P(TattooChild, PlaysFromAnEmptyStoreToTheHub) {
    options.flags.video = GetParam().video;
    Boot();
    ChildRoad{*this, ChildFinger::Stop::LetGo, GetParam().movesPerSecond}.Play();
    EXPECT_EQ(Scenes().active(), "menu");
}

INSTANTIATE_TEST_SUITE_P(BothUnlockModes, TattooChild,
                         testing::Values(ChildRow{1, ChildFinger::kMovesPerSecond},
                                         ChildRow{0, ChildFinger::kMovesPerSecond}, ChildRow{1, 6}),
                         ChildRowName);

}  // namespace
}  // namespace playhouse::tattoo
