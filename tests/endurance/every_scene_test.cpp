#include "tests/support/doors.h"
#include "tests/support/roads.h"
#include "tests/support/way_out.h"

namespace playhouse {
namespace {

/// A game, and whether locked things are opened by videos.
class EveryScene : public Playthrough, public testing::WithParamInterface<std::tuple<Door, bool>> {
protected:
    EveryScene() { options.flags.video = std::get<bool>(GetParam()) ? 1 : 0; }

    const Door& door() const { return std::get<Door>(GetParam()); }
};

TEST_P(EveryScene, AMonkeyFromItsStartBreaksNothingAndTheHubCanBeFound) {
    constexpr float kMaulingSeconds = 60;
    Boot();
    // A child may put the phone down, or pick it up, in any.
    for (const char* scene : door().scenes) {
        SCOPED_TRACE(scene);
        EnterGame(*this, door());
        Load(scene);
        Until(scene);
        Monkey(MonkeySeconds(kMaulingSeconds));
        FindTheHub(*this);
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
    }
    PlayWhole(*this, door());
}

INSTANTIATE_TEST_SUITE_P(Games, EveryScene, testing::Combine(testing::ValuesIn(kDoors), testing::Bool()),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<Door>(test.param).area,
                                                std::get<bool>(test.param) ? "videos" : "gems");
                         });

}  // namespace
}  // namespace playhouse
