/*
 * Plays the chips game from an empty store through to the hub, once for each child in `kChildren`,
 * with that child's finger rate driving `ChildRoad`.
 */
#include "tests/support/children.h"
#include "tests/support/chips_child_road.h"

namespace playhouse::chips {
namespace {

/// A small child at the potato chips game.
class ChipsChild : public Playthrough, public testing::WithParamInterface<Child> {
protected:
    // The video flag has to be set before `Boot`.
    ChipsChild() { options.flags.video = GetParam().video; }
};

TEST_P(ChipsChild, FromAnEmptyStoreThroughAllSevenScenesToTheHub) {
    Boot();
    ChildRoad{*this, GetParam().movesPerSecond}.Play();
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipsChild, testing::ValuesIn(kChildren),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace playhouse::chips
