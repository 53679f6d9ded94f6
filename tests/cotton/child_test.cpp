/*
 * Plays the cotton candy game from a fresh boot once for each entry of kChildren, which sets the
 * video flag and the pace.
 */
#include "tests/support/children.h"
#include "tests/support/cotton_child_road.h"

namespace playhouse::cotton {
namespace {

/// A small child at the cotton candy game.
class CottonChild : public Playthrough, public testing::WithParamInterface<Child> {
protected:
    CottonChild() { options.flags.video = GetParam().video; }

    ChildRoad child{*this, GetParam().movesPerSecond};
};

// The flag is set in the fixture's constructor, so it is in place before Boot.
TEST_P(CottonChild, FromAnEmptyStoreThroughACandyToTheHub) {
    Boot();
    child.Play();
}

INSTANTIATE_TEST_SUITE_P(Cotton, CottonChild, testing::ValuesIn(kChildren),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace playhouse::cotton
