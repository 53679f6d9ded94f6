#include "tests/support/chips_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::chips {
namespace {

/// A small child at the potato chips game, and whether locked things are opened by gift cards.
class ChipsChild : public Playthrough, public testing::WithParamInterface<int> {
protected:
    ChipsChild() { options.flags.video = GetParam(); }
};

TEST_P(ChipsChild, FromAnEmptyStoreThroughAllSevenScenesToTheHub) {
    Boot();
    ChildRoad{*this}.Play();
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipsChild, testing::ValuesIn(kUnlockModes),
                         [](const auto& test) { return test.param ? "videos" : "gems"; });

}  // namespace
}  // namespace playhouse::chips
