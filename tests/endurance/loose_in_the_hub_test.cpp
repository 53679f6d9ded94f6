#include "tests/support/way_out.h"

namespace playhouse {
namespace {

/// Which hub the host names, whether locked things are opened by videos, and the monkey's seed.
/// `--gtest_random_seed=N` lets it loose another way.
class LooseInTheHub : public Playthrough,
                      public testing::WithParamInterface<std::tuple<int, bool, std::uint64_t>> {
protected:
    LooseInTheHub() {
        const auto [hub, videos, whim] = GetParam();
        options.flags.uiType = hub;
        options.flags.video = videos ? 1 : 0;
        seed = whim + GTEST_FLAG_GET(random_seed);
    }
};

// Unlike the hub's own monkey, this one is not fetched back when it starts a game.
TEST_P(LooseInTheHub, AMonkeyThatWandersIntoTheGamesBreaksNothingAndTheHubCanBeFound) {
    constexpr float kMaulingSeconds = 60;
    Boot();
    Monkey(MonkeySeconds(kMaulingSeconds));
    SCOPED_TRACE("Left in " + Scenes().active());
    FindTheHub(*this);
    ASSERT_THAT(TakeFaults(), testing::IsEmpty());
}

constexpr std::uint64_t kWhims[] = {1, 2, 3};

INSTANTIATE_TEST_SUITE_P(Hubs, LooseInTheHub,
                         testing::Combine(testing::Values(1, 2), testing::Bool(), testing::ValuesIn(kWhims)),
                         [](const auto& test) {
                             return fmt::format("{}_{}_{}", std::get<0>(test.param) == 1 ? "menu" : "menu2",
                                                std::get<1>(test.param) ? "videos" : "gems",
                                                std::get<2>(test.param));
                         });

}  // namespace
}  // namespace playhouse
