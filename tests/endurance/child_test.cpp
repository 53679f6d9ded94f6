#include "tests/support/doors.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// A game that a small child plays, and whether locked things are opened by gift cards.
class ChildAgainAndAgain : public Playthrough, public testing::WithParamInterface<std::tuple<Door, bool>> {
protected:
    ChildAgainAndAgain() { options.flags.video = std::get<bool>(GetParam()) ? 1 : 0; }
};

// Four drinks of the slushy game empty the container that the first refilled, and the fourth pour runs it
// dry on the way. Four hands at the nail salon each start from bare nails, and find what the first opened
// by videos still open.
TEST_P(ChildAgainAndAgain, PlaysFourTimesFromAnEmptyStore) {
    constexpr int kRounds = 4;
    Boot();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("Round {}", round + 1));
        PlayAsAChild(*this, std::get<Door>(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ChildAgainAndAgain,
                         testing::Combine(testing::ValuesIn(kChildDoors), testing::Bool()),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<Door>(test.param).area,
                                                std::get<bool>(test.param) ? "videos" : "gems");
                         });

}  // namespace
}  // namespace playhouse
