#include "tests/support/cotton_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::cotton {
namespace {

/// A small child at the cotton candy game, and whether locked things are opened by gift cards.
class CottonChild : public Playthrough, public testing::WithParamInterface<int> {
protected:
    CottonChild() { options.flags.video = GetParam(); }

    ChildRoad child{*this};
};

TEST_P(CottonChild, FromAnEmptyStoreThroughACandyToTheHub) {
    Boot();
    child.Play();
}

INSTANTIATE_TEST_SUITE_P(Cotton, CottonChild, testing::ValuesIn(kUnlockModes),
                         [](const auto& test) { return test.param ? "videos" : "gems"; });

}  // namespace
}  // namespace playhouse::cotton
