#include "tests/support/tattoo_child_road.h"

namespace playhouse::tattoo {
namespace {

/// The unlock mode, and how many moves a second the child's touch screen reports.
struct ChildAt {
    int video;
    float movesPerSecond;
};

/// A small child plays the whole game from an empty store to the hub.
class TattooChild : public Playthrough, public testing::WithParamInterface<ChildAt> {};

TEST_P(TattooChild, PlaysFromAnEmptyStoreToTheHub) {
    options.flags.video = GetParam().video;
    Boot();
    ChildRoad{*this, ChildFinger::Stop::LetGo, GetParam().movesPerSecond}.Play();
    EXPECT_EQ(Scenes().active(), "menu");
}

INSTANTIATE_TEST_SUITE_P(BothUnlockModes, TattooChild,
                         testing::Values(ChildAt{1, ChildFinger::kMovesPerSecond},
                                         ChildAt{0, ChildFinger::kMovesPerSecond}, ChildAt{1, 6}),
                         [](const auto& test) {
                             return fmt::format("{}_at{}", test.param.video ? "videos" : "gems",
                                                test.param.movesPerSecond);
                         });

}  // namespace
}  // namespace playhouse::tattoo
