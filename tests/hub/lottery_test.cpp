/*
 * Plays the hub's daily lottery through its buttons: four draws a day, the first free and the rest
 * paid for with videos or, when videos are off, with gems. Spin makes one draw and checks picture,
 * wheel angle, prize and price against each other; the popup it leaves open must be closed or
 * waited out before the next draw. Options, clock and stored values are set before Boot, and what
 * was won or used up has to survive a restart.
 */
#include <set>

#include "shell/lottery/jqueryrotate.h"
#include "shell/lottery/reward_icon.h"
#include "tests/hub/hub_playthrough.h"

namespace playhouse {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class Lottery : public HubPlaythrough {
protected:
    const std::string drawButton = In("MenuChoujiang", "ButtonDraw");
    const std::string closeButton = In("MenuChoujiang", "ButtonClose");

    /// Gems, and then the three items.
    using Holdings = std::array<int, 4>;
    static Holdings Held() {
        return {Gems.Get(), GlobalValue::Item1.Get(), GlobalValue::Item2.Get(), GlobalValue::Item3.Get()};
    }

    // Joins the caption and the number of draws left, as in "免费抽奖 4"; once the badge is hidden the
    // caption stands alone.
    std::string Offer() {
        const std::string badge = drawButton + "/Badge/Text";
        return TextOf(drawButton + "/Caption") + (Shown(badge) ? " " + TextOf(badge) : "");
    }

    /// Up to the prize popup. What is won must be what the wheel's picture has at the top.
    int Spin(int price) {
        // Rows follow the wheel's sectors and columns follow Holdings: sectors 0, 2 and 4 give one
        // item, sectors 1, 3 and 5 give 10, 15 and 20 gems.
        constexpr Holdings kPrizes[] = {{0, 1, 0, 0},  {10, 0, 0, 0}, {0, 0, 1, 0},
                                        {15, 0, 0, 0}, {0, 0, 0, 1},  {20, 0, 0, 0}};
        Holdings expected = Held();
        Use(drawButton);
        EXPECT_FALSE(Shown(closeButton));
        Tap(drawButton);  // An impatient second tap costs nothing.
        Until("the prize", [] { return Shown("RewardPopup"); });
        Wait(0.1f);

        // Pictures 2 to 7 stand for sectors 0 to 5, so picture 5 means sector 3, which is 15 gems.
        const int picture = Find<RewardIcon>("RewardPopup")->icon->sprite.cell().value();
        const int sector = picture - 2;
        const float angle = Find(In("MenuChoujiang", "Wheel"))->rotation;
        // Whole turns drop out: at 1575 degrees with sector 2, 1575 - 120 = 1455, which is 15 past
        // four turns. Half a sector is 30 degrees, and one more is slack.
        EXPECT_LE(std::abs(std::remainder(angle - 60 * sector, 360)), 31);
        for (int kind = 0; kind < 4; ++kind) expected[kind] += kPrizes[sector][kind];
        expected[0] -= price;
        EXPECT_EQ(Held(), expected);
        EXPECT_EQ(TextOf("GameCoins/Text"), std::to_string(Gems.Get()));
        return sector;
    }

    void TakePrize() { Use(In("RewardPopup", "ButtonYes")); }
};

class LotteryInEachHub : public Lottery, public testing::WithParamInterface<int> {
protected:
    LotteryInEachHub() { options.flags.uiType = GetParam(); }

    void Shot(std::string_view name) { Lottery::Shot(fmt::format("hub/{}_{}", Scenes().active(), name)); }
};

TEST_P(LotteryInEachHub, ADayOfVideoDrawsThenADayOfGemDraws) {
    // The clock runs along with the play. The first day's draws have to fit into the two minutes
    // before midnight, and the Wait(120) below is sure to cross it.
    now = *ParseDateTime("2027-01-05T23:58:00");
    Boot();
    Wait(1.5f);
    Shot("home");
    Use("ButtonLottery");
    Shot("wheel");

    for (const std::string offer : {"免费抽奖 4", "看视频抽奖 3", "看视频抽奖 2", "看视频抽奖 1"}) {
        EXPECT_EQ(Offer(), offer);
        Spin(0);
        // The video is asked for only after the popup has gone, and not for the free draw. Asked
        // counts anew after each call, or the last round's request would show up here.
        EXPECT_EQ(Asked("show_Inter_Video_Ad 2"), 0);
        // This popup is left alone and closes by itself: 0.1 s in Spin, 0.9 and 2.1 make 3.1 s.
        if (offer.ends_with('3')) {
            Wait(0.9f);
            Shot("prize");
            Wait(2.1f);
            EXPECT_FALSE(Shown("RewardPopup"));
        } else {
            TakePrize();
            Wait(3);
        }
        EXPECT_EQ(Asked("show_Inter_Video_Ad 2"), offer.ends_with('4') ? 0 : 1);
    }
    EXPECT_EQ(Offer(), "明天再来");
    Shot("wheel_used_up");
    Use(drawButton);
    EXPECT_FALSE(Shown("MenuChoujiang"));

    for (int video = 0; video < 3; ++video) {  // Enough for tomorrow's draws, whatever was won.
        Use("VideoIcon");
        Answer("GetVideoCallback", "true");
    }
    Use("ButtonLottery");
    EXPECT_EQ(Offer(), "明天再来");
    Wait(120);
    EXPECT_EQ(Offer(), "免费抽奖 4");

    options.flags.video = 0;
    Boot();
    Use("ButtonLottery");
    // These four draws cost 0 + 5 + 10 + 15 = 30 gems.
    for (const auto& [offer, price] :
         {std::pair{"免费抽奖 4", 0}, {"5金币抽奖 3", 5}, {"10金币抽奖 2", 10}, {"15金币抽奖 1", 15}}) {
        EXPECT_EQ(Offer(), offer);
        if (price == 10) Shot("wheel_for_gems");
        Spin(price);
        TakePrize();
    }
    EXPECT_EQ(Asked("show_Inter_Video_Ad 2"), 0);

    const Holdings won = Held();
    Boot();
    Use("ButtonLottery");
    EXPECT_EQ(Held(), won);
    EXPECT_EQ(Offer(), "明天再来");
    Use(closeButton);
    EXPECT_FALSE(Shown("MenuChoujiang"));
}

INSTANTIATE_TEST_SUITE_P(, LotteryInEachHub, testing::Values(1, 2));

TEST_F(Lottery, EachOfTheSixPrizesCanBeWon) {
    std::set<int> won;
    // At most 20 * 4 = 80 draws. The next day brings back the four draws, and the new seed changes
    // their outcome.
    for (int day = 0; day < 20 && won.size() < 6; ++day, ++seed, now += 24h) {
        Boot();
        Use("ButtonLottery");
        for (int draw = 0; draw < 4; ++draw) {
            won.insert(Spin(0));
            TakePrize();
        }
        Quit();
    }
    EXPECT_EQ(won.size(), 6u);
}

TEST_F(Lottery, EachPointOfTheWheelIsInTheZoneOfItsOwnSector) {
    Boot();
    Use("ButtonLottery");
    const Affine wheel = Find(In("MenuChoujiang", "Wheel"))->toWorld();
    for (const float radius : {80.f, 250.f, 299.f}) {
        // Angles run clockwise from the top, while Direction takes 90 as up. Starting at a half
        // degree keeps the points off the borders: 29.5 rounds to sector 0, "collider1", and 30.5
        // to sector 1, "collider2".
        for (float clockwise = -29.5f; clockwise < 330; ++clockwise) {
            const auto zones = Physics().OverlapPoint(wheel * (radius * Direction(90 - clockwise)));
            ASSERT_EQ(zones.size(), 1u) << radius << " " << clockwise;
            ASSERT_EQ(zones[0]->object().name, fmt::format("collider{}", std::lround(clockwise / 60) + 1));
        }
    }
}

TEST_F(Lottery, TouchingTheWheelTicksAndSpendsNoDraw) {
    Boot();
    Use("ButtonLottery");
    Tap(In("MenuChoujiang", "Cap"));
    EXPECT_THAT(Audio().TakeStarted(), Contains("hub/wheel_tick"));
    Wait(0.2f);
    EXPECT_EQ(Offer(), "免费抽奖 4");
}

TEST_F(Lottery, TooFewGemsBuyNoDrawAndAClockSetBackHidesTheButton) {
    options.flags.video = 0;
    Prestore([](Store& store) {
        // The first field counts the draws made today, so 3 leaves only the last, at 15 gems, and
        // 14 is one short. The stored time must fall on the current day, or the count would start
        // afresh.
        store.SetString("TheRecordNumber", "3|0|0|0|0|0|0|0|0|0");
        store.SetString("LastChoujiangTime", "2027-01-05T09:00:00");
        store.SetInt("Gems", 14);
    });
    Boot();
    Use("ButtonLottery");
    Use(drawButton);
    EXPECT_THAT(TakeRequests(), Contains("showToast 金币不足！"));
    EXPECT_EQ(Offer(), "15金币抽奖 1");
    EXPECT_EQ(Gems.Get(), 14);

    Quit();
    now -= 24h;
    Boot();
    Use("ButtonLottery");
    EXPECT_FALSE(Shown(drawButton));
    EXPECT_TRUE(Shown(closeButton));
}

TEST_F(Lottery, AWalletBelowZeroBuysNotEvenTheFreeDraw) {
    options.flags.video = 0;
    // The free draw has a price of 0, and -5 is still less than that, so it is refused like a draw
    // that costs too much.
    Prestore([](Store& store) { store.SetInt("Gems", -5); });
    Boot();
    Use("ButtonLottery");
    Use(drawButton);
    EXPECT_THAT(TakeRequests(), Contains("showToast 金币不足！"));
    Wait(1);
    EXPECT_FALSE(Shown("RewardPopup"));
    EXPECT_EQ(Gems.Get(), -5);
}

TEST_F(Lottery, ASpinLastsAsManyFramesAsItsSpeedGives) {
    Boot();
    Use("ButtonLottery");
    Press(drawButton);
    int frames = 0;
    for (; Jqueryrotate::instance()->isRotate; ++frames) Wait(kFrameSeconds);
    // 261 frames from the lowest speed, and a third of a hundred more for each speed above it.
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(259), testing::Le(427)));
    // Measures how far the count lies from the nearest speed step: 328 - 260 = 68 is 1.3 from two
    // steps of 33.3 and passes, while 310 would be 16.7 off.
    EXPECT_NEAR(std::remainder(frames - 260, 100. / 3), 0, 2.5);
    EXPECT_THAT(Audio().TakeStarted(), Contains("hub/wheel_tick"));
}

}  // namespace
}  // namespace playhouse
