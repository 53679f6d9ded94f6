#include "tests/support/chips_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::chips {
namespace {

/// Whether locked things are opened by gift cards, and how many moves a second the child's finger reports.
struct Child {
    int video;
    float movesPerSecond;

    friend void PrintTo(const Child& child, std::ostream* out) {
        *out << (child.video ? "videos" : "gems") << ", " << child.movesPerSecond << " moves a second";
    }
};

/// A small child at the potato chips game.
class ChipsChild : public Playthrough, public testing::WithParamInterface<Child> {
protected:
    ChipsChild() { options.flags.video = GetParam().video; }
};

TEST_P(ChipsChild, FromAnEmptyStoreThroughAllSevenScenesToTheHub) {
    Boot();
    ChildRoad{*this, GetParam().movesPerSecond}.Play();
}

INSTANTIATE_TEST_SUITE_P(Chips, ChipsChild,
                         testing::Values(Child{kUnlockModes[0], ChildFinger::kMovesPerSecond},
                                         Child{kUnlockModes[1], ChildFinger::kMovesPerSecond},
                                         Child{kUnlockModes[0], ChildFinger::kMovesPerSecond / 2}),
                         [](const auto& test) {
                             return fmt::format("{}_{}", test.param.video ? "videos" : "gems",
                                                test.param.movesPerSecond);
                         });

}  // namespace
}  // namespace playhouse::chips
