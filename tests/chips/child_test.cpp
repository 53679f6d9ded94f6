#include "tests/support/child_row.h"
#include "tests/support/chips_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::chips {
namespace {

/// A small child at the potato chips game.
class ChipsChild : public Playthrough, public testing::WithParamInterface<ChildRow> {
protected:
    ChipsChild() { options.flags.video = GetParam().video; }
};

TEST_P(ChipsChild, FromAnEmptyStoreThroughAllSevenScenesToTheHub) {
    Boot();
    ChildRoad{*this, GetParam().movesPerSecond}.Play();
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipsChild,
                         testing::Values(ChildRow{kUnlockModes[0], ChildFinger::kMovesPerSecond},
                                         ChildRow{kUnlockModes[1], ChildFinger::kMovesPerSecond},
                                         ChildRow{kUnlockModes[0], ChildFinger::kMovesPerSecond / 2}),
                         ChildRowName);

}  // namespace
}  // namespace playhouse::chips
