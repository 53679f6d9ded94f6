#include "tests/support/chips_child_road.h"
#include "tests/support/doors.h"
#include "tests/support/way_out.h"

namespace playhouse::chips {
namespace {

/// A small child that plays the potato chips game again and again, and whether locked things are opened by
/// gift cards.
class ChipsChildAgain : public Playthrough, public testing::WithParamInterface<int> {
protected:
    ChipsChildAgain() { options.flags.video = GetParam(); }
};

// The second game starts from the chips home scene that the first left, and the child also lets go of the
// shovel halfway through a dig and asks to go home halfway through the cutting.
TEST_P(ChipsChildAgain, PlaysTwoGamesInARowWithMoreStops) {
    Boot();
    ChildRoad child{*this};
    child.moreStops = true;
    child.Enter();
    child.PlayScenes();
    child.Start();
    child.PlayScenes();
    LeaveGame(*this);
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipsChildAgain, testing::ValuesIn(kUnlockModes),
                         [](const auto& test) { return test.param ? "videos" : "gems"; });

}  // namespace
}  // namespace playhouse::chips
