/*
 * Travels between the hub and the games and checks what a trip leaves behind or carries along:
 * live objects, music, the sound switch and the hub's scene. WaysBack pairs doors with the ways
 * out of their home screens, and each way must end in the hub, where the next EnterGame begins.
 * The last tests interrupt a change of scene while the curtain is closing.
 */
#include "framework/framework.h"
#include "shell/bridge/hub_return.h"
#include "tests/support/doors.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps only the music, so a button's sound that is still ringing does not disturb the count:
// "hub/tune" stays, "common/pop" goes.
std::vector<std::string> Tunes() {
    std::vector<std::string> tunes = Audio().Audible();
    std::erase_if(tunes, [](const std::string& sound) { return !sound.ends_with("/tune"); });
    return tunes;
}

struct InAndOut : Playthrough {
    struct WayBack {
        Door door;
        std::function<void()> leave;
    };

    std::vector<WayBack> WaysBack() {
        const auto hubButton = [this] { Press("ButtonHub"); };
        const auto backKey = [this] { Back(); };
        const auto exitButton = [this] { Press("ButtonExit"); };
        // In the slushy game the exit button first asks a question, whereas in the cotton game it
        // leaves at once.
        const auto prompt = [this] {
            Press("ButtonExit");
            Press(OnPopUp("PopUpAreYouSure", "ButtonYes"));
        };
        return {{kSlushyDoor, hubButton}, {kSlushyDoor, backKey},   {kSlushyDoor, prompt},
                {kTattooDoor, hubButton}, {kCottonDoor, hubButton}, {kCottonDoor, exitButton},
                {kNailsDoor, hubButton},  {kChipsDoor, hubButton},  {kChipsDoor, backKey}};
    }

    /// How many objects are alive at the end of it.
    int Round() {
        for (const auto& [door, leave] : WaysBack()) {
            SCOPED_TRACE(door.area);
            EnterGame(*this, door);
            EXPECT_THAT(Tunes(), ElementsAre(fmt::format("{}/tune", door.area)));
            leave();
            // The check inside the condition runs each time the condition is polled, so two tunes
            // that overlap only during the change of scene are caught as well.
            Until("the hub", [] {
                EXPECT_LE(Tunes().size(), 1u);
                return InHub();
            });
            Wait(0.5f);
            EXPECT_THAT(Tunes(), ElementsAre("hub/tune"));
            // The back key must leave the game without asking the whole app to quit.
            EXPECT_FALSE(Find<EscapeButtonManager>() || Find("Transition") || quitRequested());
        }
        return Objects().objectCount();
    }
};

TEST_F(InAndOut, EveryWayBackLeavesNothingBehind) {
    Boot();
    const int fresh = Objects().objectCount();
    EXPECT_LE(Round(), fresh);
    // A second round catches an object left behind that the first could hide by ending below the
    // fresh count.
    EXPECT_LE(Round(), fresh);
}

TEST_F(InAndOut, EveryWayBackOpensTheHubOfTheStoredUIType) {
    // The flag is set before Boot, and the hub is then "menu2" instead of "menu".
    options.flags.uiType = 2;
    Boot();
    for (const auto& [door, leave] : WaysBack()) {
        EnterGame(*this, door);
        leave();
        Until("the hub", InHub);
        EXPECT_EQ(Scenes().active(), "menu2") << door.area;
    }
}

TEST_F(InAndOut, EachGameHasItsSplashAndTitle) {
    options.flags.uiType = 2;
    Boot();
    for (const Door& door : kDoors) {
        Press(door.hubButton);
        Until(door.splash);
        // The splashes have two kinds of bar: one made of separate pieces, ready when piece 5
        // lights up, and one that is a single image filling up to 1.
        Until("progress", [] {
            const Ref<Object> bar = Find("ProgressBar");
            return bar->childCount() > 0 ? bar->Child(5).Get<Image>()->enabled()
                                         : bar->Get<Image>()->fillAmount > 0.9f;
        });
        Shot(fmt::format("framework/{}_splash", door.area));
        Until(door.home);
        Wait(2);
        // An open reward would cover the emblem that is pressed below, so it is collected first.
        if (IsPopUpOpen()) {
            Shot("framework/daily_reward");
            Press(OnPopUp("DailyReward", "ButtonCollect"));
            Wait(2);
        }
        Shot(fmt::format("framework/{}_home", door.area));
        Press("Emblem");
        EXPECT_THAT(Audio().Audible(), testing::Contains("common/pop")) << door.area;
        LeaveGame(*this);
        EXPECT_EQ(Scenes().active(), "menu2") << door.area;
    }
    // The count goes up with each game entered, not with each boot: there was only one boot here.
    // It stays just short of the visit that would ask for a rating.
    EXPECT_EQ(Prefs().GetInt("appStartedNumber"), 5);
}

TEST_F(InAndOut, TheSoundSwitchCarriesFromGameToGameAndAcrossARestart) {
    Boot();
    EnterGame(*this, kSlushyDoor);
    Press("ButtonSound");
    Wait(0.5f);
    Shot("framework/sound_off");

    // Boots again on the same store, so the silence in every game below comes from the saved
    // switch.
    Boot();
    for (const Door& door : kDoors) {
        EnterGame(*this, door);
        EXPECT_THAT(Audio().Audible(), IsEmpty()) << door.area;
        EXPECT_TRUE(Find<Image>("ButtonSound/SoundOff")->enabled()) << door.area;
        LeaveGame(*this);
    }

    EnterGame(*this, kChipsDoor);
    Press("ButtonSound");
    LeaveGame(*this);
    EnterGame(*this, kNailsDoor);
    EXPECT_THAT(Tunes(), ElementsAre("nails/tune"));
}

TEST_F(InAndOut, EveryOneButtonSwitchSetsSoundAndMusicTogetherAndAPairApartPlaysAsTheIconShows) {
    const auto expectBoth = [this](bool on, const Door& door) {
        Wait(1);
        EXPECT_EQ(Prefs().GetInt("SoundOn"), on) << door.area;
        EXPECT_EQ(Prefs().GetInt("MusicOn"), on) << door.area;
        EXPECT_EQ(Find<Image>("ButtonSound/SoundOff")->enabled(), !on) << door.area;
        EXPECT_EQ(Tunes().size(), on ? 1u : 0u) << door.area;
    };
    Boot();
    for (const bool on : {false, true}) {
        EnterGame(*this, kNailsDoor);
        Press("ButtonSound");
        expectBoth(on, kNailsDoor);
        LeaveGame(*this);
    }

    for (const Door& door : {kSlushyDoor, kTattooDoor, kCottonDoor, kChipsDoor}) {
        // As the nail switch of an earlier version left them: the sound alone written.
        for (const bool soundOn : {false, true}) {
            // SoundOn decides for a mixed pair as soon as the game is entered: 1 and 0 become 1
            // and 1, while 0 and 1 become 0 and 0. The two presses that follow switch both away
            // and back again.
            Prestore([&](Store& store) {
                store.SetInt("SoundOn", soundOn);
                store.SetInt("MusicOn", !soundOn);
            });
            Boot();
            EnterGame(*this, door);
            expectBoth(soundOn, door);
            for (const bool on : {!soundOn, soundOn}) {
                Press("ButtonSound");
                expectBoth(on, door);
            }
            LeaveGame(*this);
        }
    }
}

TEST_F(InAndOut, TheCurtainHidesTheChangeOfSceneAndASecondRequestIsDropped) {
    Boot();
    EnterGame(*this, kSlushyDoor);
    Press("ButtonExit");
    UntilTouchable(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    Shot("framework/home_prompt");
    Tap(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    Wait(0.35f);
    Shot("framework/curtain_closing");
    // The curtain is already closing for the hub, so neither request may change where it leads. If
    // the first were taken, the scene after the relay would be "Splash".
    Curtain().HideSceneAndLoadNext("Splash");
    Curtain().HideAndShowSceneWithoutLoading();
    Until("TransitionScene");
    Shot("framework/relay");
    Wait(kFrameSeconds);
    EXPECT_EQ(Scenes().active(), "menu");
}

TEST_F(InAndOut, TheBackKeyWinsOverTheCurtainUpToItsLastFrame) {
    Boot();
    // Each round presses the back key one frame later than the last: after 1.1 s, then 1.1 s and
    // one frame, and so on. The loop ends when the curtain has finished before the key is pressed,
    // so the last frame that still counts has been tried.
    for (int frames = 0;; ++frames) {
        EnterGame(*this, kSlushyDoor);
        Press("ButtonPlay");
        Until("the curtain", IsLeavingScene);
        Wait(1.1f + frames * kFrameSeconds);
        if (!IsLeavingScene()) break;
        Back();
        Wait(0.5f);
        ASSERT_EQ(Scenes().active(), "menu") << frames;
    }
}

}  // namespace
}  // namespace playhouse
