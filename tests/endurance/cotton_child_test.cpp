#include "tests/support/cotton_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::cotton {
namespace {

/// A small child at the cotton candy game, and whether locked things are opened by gift cards.
class CottonChildAgain : public Playthrough, public testing::WithParamInterface<int> {
protected:
    CottonChildAgain() { options.flags.video = GetParam(); }

    ChildRoad child{*this};
};

/// The second game shows its hands only once the child hesitates, and the child waits for them.
TEST_P(CottonChildAgain, TwoCandiesInARowFromAnEmptyStore) {
    Boot();
    child.Play();
    child.Play();
}

INSTANTIATE_TEST_SUITE_P(Cotton, CottonChildAgain, testing::ValuesIn(kUnlockModes),
                         [](const auto& test) { return test.param ? "videos" : "gems"; });

}  // namespace
}  // namespace playhouse::cotton
