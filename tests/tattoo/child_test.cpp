#include "tests/support/children.h"
#include "tests/support/tattoo_child_road.h"

namespace playhouse::tattoo {
namespace {

/// A small child plays the whole game from an empty store to the hub.
class TattooChild : public Playthrough, public testing::WithParamInterface<Child> {};

TEST_P(TattooChild, PlaysFromAnEmptyStoreToTheHub) {
    options.flags.video = GetParam().video;
    Boot();
    ChildRoad{*this, ChildFinger::Stop::LetGo, GetParam().movesPerSecond}.Play();
    EXPECT_EQ(Scenes().active(), "menu");
}

INSTANTIATE_TEST_SUITE_P(BothUnlockModes, TattooChild, testing::ValuesIn(kChildren),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace playhouse::tattoo
