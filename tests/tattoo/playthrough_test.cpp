/*
 * Plays the game from the hub to the finished body and back, and checks the result in screenshots.
 * The four places are tattooed in turn in alternating inks, the whole body is flipped from side to
 * side, and a new visit must then start without tattoos. A second fixture plays two visits without
 * a restart.
 */
#include "games/tattoo/tattoo_game_data.h"
#include "tests/support/tattoo_road.h"

namespace playhouse::tattoo {
namespace {

/// The two inks that are open from the start.
constexpr std::array<Rgba, 2> kInks{{{0xFF, 0x00, 0x00, 0xFF}, {0x4F, 0xB8, 0xFF, 0xFF}}};

class TattooPlaythrough : public Playthrough, public testing::WithParamInterface<int> {
protected:
    /// How many pixels of the screen, around the middle of that object, have about this colour.
    int InkedAround(const std::string& path, Rgba ink) {
        // A square of 100 by 100 pixels is searched. The differences of the three channels are
        // added up: for pure red, (240, 10, 10) gives 35 and counts, (230, 10, 10) gives 45 and
        // does not.
        constexpr int kReach = 50, kTolerance = 40;
        const Pixels screen = Screenshot();
        const glm::ivec2 centre = Spot(path).pixel();
        int inked = 0;
        for (int y = centre.y - kReach; y < centre.y + kReach; ++y) {
            for (int x = centre.x - kReach; x < centre.x + kReach; ++x) {
                const Rgba seen = screen.At(x, y);
                inked += std::abs(seen.r - ink.r) + std::abs(seen.g - ink.g) + std::abs(seen.b - ink.b) <
                         kTolerance;
            }
        }
        return inked;
    }

    Road road{*this, true};
};

TEST_P(TattooPlaythrough, FromTheHubToFourTattoosInTheChosenInks) {
    options.flags.video = 0;
    Boot();
    road.Enter();
    road.ChooseModel(GetParam());
    road.CheckUp();

    for (const int place : {3, 1, 4, 2}) {
        SCOPED_TRACE(place);
        const std::string panel = fmt::format("Place{}", place);
        // Places 3 and 1 get index 1, places 4 and 2 index 0; the road counts inks from 1.
        const int ink = place % 2;
        UntilTouchable(panel);
        EXPECT_FALSE(Find(panel + "/DoneMark"));
        EXPECT_FALSE(Find("ButtonNext"));

        road.Tattoo(place, 1, ink + 1);
        EXPECT_GT(InkedAround(panel + "/Tattoo", kInks[ink]), 2000);
        EXPECT_LT(InkedAround(panel + "/Tattoo", kInks[1 - ink]), 50);
        TakeRequests();
        road.Next("Select Place");
        Wait(1);
        // After the fourth tattoo the whole body may stand where the panels were.
        EXPECT_TRUE(Find(panel + "/DoneMark") || Find("WholeBody"));
    }

    // The requests were emptied before each Next, so this ad belongs to the last one.
    EXPECT_THAT(TakeRequests(), testing::Contains("show_Inter_Ad"));
    EXPECT_FALSE(Find("ButtonNext"));
    // Places 1 and 3 had ink 1, which must show on the front; places 2 and 4 had ink 0, for the
    // back.
    for (const auto& [side, ink] : {std::pair{"Front", 1}, {"Back", 0}, {"Front", 1}}) {
        road.Shot(fmt::format("whole_body_{}", side), 3);
        // Exactly one side may be present at a time.
        EXPECT_NE(static_cast<bool>(Find("WholeBody/Front")), static_cast<bool>(Find("WholeBody/Back")));
        EXPECT_GT(InkedAround(fmt::format("WholeBody/{}/Bubble", side), kInks[ink]), 500);
        Press("ButtonFlipModel");
    }

    road.Leave();
    road.shots = false;
    road.Enter();
    road.ChooseModel(2);
    EXPECT_THAT(TattooData().UradjeneTetovaze, testing::Each(testing::IsFalse()));
}

INSTANTIATE_TEST_SUITE_P(AWomanAndAMan, TattooPlaythrough, testing::Values(0, 1));

using TattooVisits = Playthrough;

TEST_F(TattooVisits, TheGameCanBePlayedTwiceInOneRun) {
    Boot();
    for (int visit = 0; visit < 2; ++visit) Road{*this}.Play();
}

}  // namespace
}  // namespace playhouse::tattoo
