/*
 * Plays the hub from launch to quitting: the choice of hub, entering games, the lock, the
 * switches, the stored record and the daily counter. What the host reports is set in options.flags
 * before Boot or given later with Answer, and what the hub asks of the host is read back from the
 * recorded requests. Tests of stored state write it with Prestore before Boot, and a second Boot
 * shows what was kept.
 */
#include "shell/bridge/hub_return.h"
#include "shell/hub/hub_audio.h"
#include "tests/hub/hub_playthrough.h"

namespace playhouse {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Hub = HubPlaythrough;

TEST_F(Hub, TheBootScreenOpensTheHubThatTheHostNamedInTime) {
    // Type 7 has no hub, so the boot screen must still be there a second after the answer.
    for (const auto& [type, scene] : {std::pair{"1", "menu"}, {"2", "menu2"}, {"7", "Boot"}}) {
        Launch();
        Wait(2.5f);
        EXPECT_EQ(Scenes().active(), "Boot");
        Answer("GetUIType", type);
        Wait(1);
        EXPECT_EQ(Scenes().active(), scene);
    }
    Shot("hub/boot");
}

TEST_F(Hub, EachLaunchReplacesTheReminder) {
    Boot();
    const auto first = TakeRequests();
    EXPECT_THAT(first,
                Contains("SendNotification 172800 Come back and decorate your frozen dessert! 11223380"));
    EXPECT_THAT(first, testing::Not(Contains("CancelNotification 11223380")));
    Boot();
    const auto second = TakeRequests();
    const auto cancel = std::ranges::find(second, "CancelNotification 11223380");
    // The entry after the cancellation is read next, so one has to exist; the new reminder must
    // directly follow the old one's removal.
    ASSERT_LT(cancel + 1, second.end());
    EXPECT_THAT(cancel[1], testing::StartsWith("SendNotification 172800 "));
}

TEST_F(Hub, EveryGameCanBeEnteredFromBothHubsAndTheTuneStaysBehind) {
    const std::string splashes[] = {"Splash", "TattooSplash", "SplashFlower", "FingerSplash", "Splash_to"};
    for (const int type : {1, 2}) {
        options.flags.uiType = type;
        for (int game = 0; game < 5; ++game) {
            Boot();
            Wait(0.5f);
            EXPECT_THAT(Audio().Audible(), Contains("hub/tune"));
            // Pressed and released apart, so that the click can be heard before the release starts
            // the game.
            Down(fmt::format("Play/Play{}", game + 1));
            EXPECT_THAT(Audio().Audible(), Contains("common/click"));
            Up();
            Wait(0.5f);
            EXPECT_EQ(Scenes().active(), splashes[game]);
            EXPECT_FALSE(MusicBase::Instance() || SoundBase::Instance());
        }
    }
}

TEST_F(Hub, ARatingOpensTheThirdGameForGood) {
    options.flags.rating = 1;
    Boot();
    Wait(1);
    Shot("hub/menu_locked");
    Use("Play/Play3/lock");
    EXPECT_EQ(Asked("show_Cm_Dialog 2"), 1);
    Answer("GetCmCallback", "false");
    Wait(0.1f);
    EXPECT_TRUE(Shown("Play/Play3/lock"));

    // Asks from the icon this time: a rating given there must open the same lock, and the boot
    // below shows that it is stored.
    Use("CommentIcon");
    Answer("GetCmCallback", "true");
    Wait(0.1f);
    EXPECT_FALSE(Shown("Play/Play3/lock"));

    Boot();
    Wait(0.5f);
    Use("Play/Play3");
    EXPECT_EQ(Scenes().active(), "SplashFlower");
}

TEST_F(Hub, TheSwitchesAreRememberedOnComingBackAndOnTheNextLaunch) {
    const std::string sound = In("Settings", "ButtonSound"), music = In("Settings", "ButtonMusic");
    const auto expectSilence = [&] {
        // Emptied first, so that the last check covers the press on the settings button too, which
        // must make no click.
        Audio().TakeStarted();
        Use("ButtonSettings");
        EXPECT_TRUE(Shown(sound + "/Off") && Shown(music + "/Off"));
        EXPECT_THAT(Audio().Audible(), IsEmpty());
        EXPECT_THAT(Audio().TakeStarted(), IsEmpty());
    };

    Boot();
    Use("ButtonSettings");
    EXPECT_FALSE(Shown(sound + "/Off") || Shown(music + "/Off"));
    Use(music);
    Shot("hub/settings");
    Use(sound);
    Use(In("Settings", "ButtonClose"));
    Use("Play/Play1");
    Until("HomeScene");
    Wait(3);
    Back();
    Until("menu");
    expectSilence();

    Boot();
    expectSilence();
    Use(sound);
    Use(music);
    EXPECT_THAT(Audio().TakeStarted(), Contains("common/click"));
    EXPECT_THAT(Audio().Audible(), ElementsAre("hub/tune"));
    EXPECT_EQ(Prefs().GetInt("Sound"), 1);
    EXPECT_EQ(Prefs().GetFloat("Music"), 1);
}

TEST_F(Hub, BothHubsAskBeforeQuittingAndHandTheBackKeyToTheHost) {
    for (const int type : {1, 2}) {
        options.flags.uiType = type;
        Boot();
        for (const std::string answer : {"ButtonNo", "ButtonYes"}) {
            Use("ButtonSettings");
            Use(In("Settings", "ButtonQuit"));
            Shot("hub/quit");
            Use(In("QuitGame", answer));
            EXPECT_EQ(quitRequested(), answer == "ButtonYes");
        }
        Back();
        EXPECT_EQ(Asked("gameExit"), 1);
        EXPECT_FALSE(Shown("QuitGame"));
    }
}

TEST_F(Hub, ADamagedRecordKeepsItsReadableSlotsAndTheWallet) {
    // The record has ten slots. In the first row the "x" and the gap become 0 and three slots are
    // added. The 9 is readable, but it sits in the daily counter, which does not survive an
    // unreadable date.
    for (const auto& [stored, repaired] : {std::pair{"2|x|9|1||5|1", "2|0|0|1|0|5|1|0|0|0"},
                                           {"3", "3|0|0|0|0|0|0|0|0|0"},
                                           {"", "0|0|0|0|0|0|0|0|0|0"}}) {
        Prestore([text = stored](Store& store) {
            store.SetString("TheRecordNumber", text);
            store.SetString("LastAutoOpenChoujiangTime", "not a date");
            store.SetInt("Gems", 120);
        });
        Boot();
        Wait(0.1f);
        EXPECT_EQ(Prefs().GetString("TheRecordNumber"), repaired);
        EXPECT_TRUE(ParseDateTime(Prefs().GetString("LastAutoOpenChoujiangTime")));
        Boot();
        Wait(0.1f);
        EXPECT_EQ(TextOf("GameCoins/Text"), "120");
    }
}

TEST_F(Hub, TheDailyCounterEmptiesAtMidnightAndNotAgainForAClockSetBack) {
    const auto levelsToday = [] { return GlobalValue::Record(RecordSlot::LevelsToday); };
    now = *ParseDateTime("2027-01-05T23:59:50");
    Prestore([](Store& store) {
        store.SetString("TheRecordNumber", "4|0|3|1|0|0|0|0|0|0");
        store.SetString("LastAutoOpenChoujiangTime", "2027-01-05T09:00:00");
    });
    Boot();
    EXPECT_EQ(levelsToday(), 3);
    // Runs from 23:59:50 to midnight with the hub open, so the third slot must empty without a new
    // launch, and the date stored with it moves to the 6th.
    Wait(10);
    EXPECT_EQ(Prefs().GetString("TheRecordNumber"), "4|0|0|1|0|0|0|0|0|0");
    EXPECT_EQ(DateOf(*ParseDateTime(Prefs().GetString("LastAutoOpenChoujiangTime"))),
              DateOf(*ParseDateTime("2027-01-06T00:00:00")));

    // Writes back the record alone, so the stored date is still the 6th while the clock goes back
    // to the 5th; an earlier day must not empty the counter.
    Prestore([](Store& store) { store.SetString("TheRecordNumber", "4|0|3|1|0|0|0|0|0|0"); });
    now = *ParseDateTime("2027-01-05T12:00:00");
    Boot();
    Wait(2);
    EXPECT_EQ(levelsToday(), 3);
}

TEST_F(Hub, AMonkeyBreaksNothing) {
    for (seed = 1; seed <= 8; ++seed) {
        // Odd seeds get the second hub and even ones the first; video is on from seed 5, and
        // rating for seeds 3 and 6.
        options.flags = {
            .uiType = 1 + static_cast<int>(seed % 2), .video = seed > 4, .rating = seed % 3 == 0};
        // Loose in the hub it soon starts a game, so it is brought back, and let loose in each popup too.
        for (const std::string start : {"ButtonLottery", "ButtonSettings", "ButtonLottery"}) {
            Boot();
            Use(start);
            // Gives at most 120 bouts of half a second, and ends early once the hub has been left.
            for (int bout = 0; bout < 120 && InHub(); ++bout) Monkey(0.5f);
            EXPECT_GE(Gems.Get(), 0);
        }
        // Quits before the clock moves, so that the day changes between launches and not during
        // one.
        Quit();
        now += std::chrono::hours(24);
    }
}

}  // namespace
}  // namespace playhouse
