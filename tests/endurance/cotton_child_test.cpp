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

/// A candy of each flavour, on each shape in turn, eaten by a child who sees candy of any colour; locked
/// flavours are opened by videos.
class CottonChildFlavors : public Playthrough, public testing::WithParamInterface<int> {
protected:
    static constexpr int kShapes = 4;

    CottonChildFlavors() {
        options.flags.video = 1;
        child.flavor = GetParam();
        child.shape = 1 + GetParam() % kShapes;
    }

    ChildRoad child{*this};
};

TEST_P(CottonChildFlavors, EatsItAll) {
    Boot();
    child.Play();
}

INSTANTIATE_TEST_SUITE_P(Cotton, CottonChildFlavors, testing::Range(1, 13),
                         [](const auto& test) { return fmt::format("flavor{}", test.param); });

}  // namespace
}  // namespace playhouse::cotton
