/*
 * Starts the app with chosen stored values and checks which greeting a game's home screen shows:
 * the daily reward, the request for a rating, or none. Prestore must come before ArriveAt, which
 * boots the app and waits at the home screen for a popup to open. The tests then answer the popup
 * and read what was stored.
 */
#include "framework/framework.h"
#include "tests/support/doors.h"

namespace playhouse {
namespace {

struct Greetings : Playthrough {
    void ArriveAt(const Door& door) {
        Boot();
        Press(door.hubButton);
        Until(door.home);
        Wait(2);
    }
};

TEST_F(Greetings, TheDailyRewardFollowsTheCalendar) {
    constexpr int kNone = 0;
    // Only the calendar day of the last exit counts, not the hour. An exit yesterday offers the
    // next day, 2 giving 3, and 6 wraps to 1. A longer gap, an unreadable date or a stored day out
    // of range starts again at 1. An exit today or later offers nothing.
    const struct {
        const char* lastExit;
        int storedDay, offeredDay;
    } cases[] = {
        {"2027-01-04T23:59:59", 2, 3},     {"2027-01-04T00:00:00", 6, 1},     {"2027-01-03T12:00:00", 4, 1},
        {"2027-01-05T00:00:00", 3, kNone}, {"2027-01-09T12:00:00", 3, kNone}, {"not a date", 3, 1},
        {"2027-01-04T12:00:00", 77, 1},    {"2027-01-04T12:00:00", -5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} on day {}", c.lastExit, c.storedDay));
        Prestore([&](Store& store) {
            store.SetString("VremeIzlaska", c.lastExit);
            store.SetInt("LevelReward", c.storedDay);
        });
        ArriveAt(kSlushyDoor);
        ASSERT_EQ(IsPopUpOpen(), c.offeredDay != kNone);
        if (c.offeredDay == kNone) continue;

        Press(OnPopUp("DailyReward", "ButtonCollect"));
        UntilTouchable("ButtonPlay");
        EXPECT_EQ(Prefs().GetInt("LevelReward"), c.offeredDay);
        EXPECT_EQ(Find<Text>(OnPopUp("DailyReward", "Stars/Text"))->text, std::to_string(10 * c.offeredDay));
        EXPECT_EQ(Gems.Get(), 0);
    }
}

TEST_F(Greetings, TheBackKeyCollectsTheRewardThroughTheSoundsOfTheGameThatShowsIt) {
    ArriveAt(kCottonDoor);
    // Drops the sounds started so far, so that the coins heard next come from the back key.
    Audio().TakeStarted();
    Back();
    EXPECT_THAT(Audio().TakeStarted(), testing::Contains("common/coins"));
    UntilTouchable("ButtonPlay");
    EXPECT_THAT(EscapeButonFunctionStack(), testing::IsEmpty());
}

TEST_F(Greetings, TheSixthStartAsksForARatingUntilOneIsGiven) {
    const auto fiveStarts = [](Store& store) { store.SetInt("appStartedNumber", 5); };
    Prestore(fiveStarts);
    ArriveAt(kChipsDoor);
    EXPECT_EQ(Menus().activeMenu, "PopUpRate");
    Back();
    UntilTouchable("ButtonPlay");
    // Declining sets the count back to 0, so the next request is again several starts away.
    EXPECT_EQ(Prefs().GetInt("appStartedNumber"), 0);

    Prestore(fiveStarts);
    ArriveAt(kChipsDoor);
    Press(OnPopUp("PopUpRate", "StarsHolder/StarBG4"));
    Wait(0.3f);
    Shot("framework/rate");
    UntilTouchable("ButtonPlay");
    EXPECT_EQ(Prefs().GetInt("alreadyRated"), 1);

    // Only the start count is written again. The stored rating survives, and it alone keeps the
    // popup away this time.
    Prestore(fiveStarts);
    ArriveAt(kChipsDoor);
    EXPECT_NE(Menus().activeMenu, "PopUpRate");
}

}  // namespace
}  // namespace playhouse
