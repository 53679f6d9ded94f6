/*
 * Checks what several games share: the back key, pausing, blocked taps, sounds, interstitials, and
 * the sound and music switches. Each test enters a real game through Visit and then works in a
 * scene that holds little besides what the test lays out. The pause flag, the stack of back-key
 * functions and the stored switches are shared state, which the tests read directly. Requests and
 * started sounds are taken from a record, so a test empties it before the step it measures.
 */
#include "content/chips/scenes/settings_panel.h"
#include "framework/framework.h"
#include "framework/game/global_variables_to.h"
#include "framework/menu/menu_managers.h"
#include "framework/menu/settings_menu_to.h"
#include "tests/support/doors.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::pair<Door, Game> kGamesWithManagers[] = {{kSlushyDoor, Game::Slushy},
                                                        {kTattooDoor, Game::Tattoo},
                                                        {kCottonDoor, Game::Cotton},
                                                        {kChipsDoor, Game::Chips}};

/// Plays a bare scene within a real game.
struct Managers : Playthrough {
    // Enters the game first and adds the stage afterwards, then changes to it through the curtain
    // as a game would. ShowScene is called by hand once the scene is active, and taps are
    // unblocked last so that a test can press at once.
    void Visit(const Door& door, Game game, const std::string& scene, void (*layOut)(const Stage&)) {
        Boot();
        EnterGame(*this, door);
        AddStage(scene, game, fmt::format("{}/title/background", door.area), layOut);
        Curtain().HideSceneAndLoadNext(scene);
        Until(scene);
        Curtain().ShowScene();
        Wait(1.5f);
        UnblockTaps();
    }

    static void WithMessageOnly(const Stage&) {}
    /// The panel, in a scene whose work its popups hold, as they hold the fryer's.
    static void WithFryer(const Stage& stage) {
        stage.camera.Add<HeldByPopUps>();
        chips::SettingsPanel(stage);
    }
    static bool Paused() { return Shared<GlobalVariables_to>().bPauseGame; }
};

TEST_F(Managers, TheBackKeyClosesAPopUpInEveryGameThatHasTheKey) {
    for (const auto& [door, game] : kGamesWithManagers) {
        SCOPED_TRACE(door.area);
        Visit(door, game, "Bare", WithMessageOnly);
        // With the clock stopped, the pop-up must still open, become touchable and close, so none
        // of its steps may depend on scaled time.
        Time().scale = 0;
        Menus().ShowPopUpMessage("抱歉",
                                 "Video is not available at this moment. Thank you for understanding.");
        UntilTouchable(OnPopUp("PopUpMessage", "ButtonYes"));
        Shot("framework/message");
        Back();
        Wait(1);
        EXPECT_FALSE(Find("PopUpMessage") || IsPopUpOpen());
        EXPECT_THAT(EscapeButonFunctionStack(), IsEmpty());
    }
}

TEST_F(Managers, InTheChipsGameTheBackKeyOpensThePromptRestsTwoSecondsAndConfirmsIt) {
    Visit(kChipsDoor, Game::Chips, "Bare", WithFryer);
    Back();
    EXPECT_TRUE(Paused());
    // Falls within the prompt's two seconds of rest, so it must do nothing; the press after 2.1
    // seconds is the one that confirms.
    Back();
    Wait(2.1f);
    EXPECT_FALSE(IsLeavingScene());
    Back();
    Until("HomeScene_to");
    // The pause flag and the stack outlive the scene, so leaving must clear both of what the
    // prompt put there.
    EXPECT_FALSE(Paused());
    EXPECT_THAT(EscapeButonFunctionStack(), ElementsAre("ExitGame"));
}

TEST_F(Managers, TheSettingsPanelHoldsTheFryingForAsLongAsAPopUpIsOpen) {
    Visit(kChipsDoor, Game::Chips, "Bare", WithFryer);
    Press("ButtonSettings");
    UntilTouchable("ButtonMoreGames");
    Shot("framework/chips_settings");
    Tap("ButtonMoreGames");
    UntilTouchable(OnPopUp("PopUpMoreGames", "ButtonYes"));
    Shot("framework/more_games");
    Back();

    // Opened within the second that the first pause still lasts.
    Press("ButtonHome");
    // Three seconds outlast the end of the first pause, which must not lift the pause that the
    // second pop-up now holds.
    Wait(3);
    EXPECT_TRUE(Paused());
    Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
    Wait(1.1f);
    EXPECT_FALSE(Paused());
    EXPECT_THAT(EscapeButonFunctionStack(), ElementsAre("ButtonHomeClicked"));
}

TEST_F(Managers, APauseIsAnnouncedOnceAndItsTimeDoesNotCount) {
    struct Cook : Component {
        Routine Fry() {
            co_await WaitForSecondsWithPause(0.5f);
            done = true;
        }
        void OnStart() override { StartRoutine(Fry()); }
        bool done = false;
    };
    Visit(kChipsDoor, Game::Chips, "Bare", WithMessageOnly);
    Cook& cook = Node(MainCamera()->object()).Add<Cook>();
    GlobalVariables_to& game = Shared<GlobalVariables_to>();
    std::string heard;
    game.OnPauseGame.Subscribe(cook, [&] { heard += "pause "; });
    game.OnUIContinueGame.Subscribe(cook, [&] { heard += "continue "; });

    Wait(0.2f);
    game.PauseGame(PauseSource::UI);
    // A repeated pause from the same source is not announced again, and one UnpauseGame ends it.
    game.PauseGame(PauseSource::UI);
    Wait(2);
    game.UnpauseGame(PauseSource::UI);
    // The routine has now had 0.2 + 0.2 = 0.4 seconds, short of its 0.5, as the two paused seconds
    // do not count; the next 0.2 brings it to 0.6.
    Wait(0.2f);
    EXPECT_FALSE(cook.done);
    Wait(0.2f);
    EXPECT_TRUE(cook.done);

    Curtain().HideSceneAndLoadNext("HomeScene_to");
    // The change of scene has been asked for, yet a pause holds it: three seconds later the old
    // scene is still active, and it gives way once the pause ends.
    game.PauseGame(PauseSource::UI);
    Wait(3);
    EXPECT_EQ(Scenes().active(), "Bare");
    game.UnpauseGame(PauseSource::UI);
    Until("HomeScene_to");
    EXPECT_EQ(heard, "pause continue ");
}

TEST_F(Managers, TheEatingSceneOffersItsButtonsOnlyWithVideos) {
    Visit(kCottonDoor, Game::Cotton, "Gameplay2", [](const Stage& stage) {
        stage.canvas.Get<MenuManagerFlower>().VideoBtn = stage.menus.Group("VideoBtn").Hidden();
    });
    EXPECT_TRUE(Find("VideoBtn"));
    Answer("GetValueOfVideoCallback", "0");
    EXPECT_FALSE(Find("VideoBtn"));
}

TEST_F(Managers, OnlyTheLatestDelayLiftsTheBlockAndOnlyRealTimeBlockersIgnoreAStoppedClock) {
    for (const bool realTime : {true, false}) {
        Visit(realTime ? kSlushyDoor : kTattooDoor, realTime ? Game::Slushy : Game::Tattoo, "Bare",
              WithMessageOnly);
        const auto blocked = [] { return Find<CanvasGroup>("BlockAll")->blocksHits; };
        BlockTapsFor(0.2f);
        BlockTapsFor(1);
        // The first delay would have ended at 0.2 seconds, so a block at 0.5 belongs to the
        // second. The clock then stops with half of that delay left: a blocker on real time lifts
        // within the next second, one on scaled time stays.
        Wait(0.5f);
        EXPECT_TRUE(blocked());
        Time().scale = 0;
        Wait(1);
        EXPECT_EQ(blocked(), !realTime);
    }
}

TEST_F(Managers, SoundsRestartOnlyWhenAskedStopWithTheSceneAndSurviveAQuickOffAndOn) {
    Visit(kSlushyDoor, Game::Slushy, "Bare", WithMessageOnly);
    SoundManager& sounds = *Live<SoundManager>();
    Audio().TakeStarted();
    PlaySound(&SoundManager::Blender);
    PlaySound(&SoundManager::Blender);
    RestartSound(&SoundManager::Blender);
    // Three calls give two starts, since PlaySound leaves a sound that is already playing alone.
    EXPECT_THAT(Audio().TakeStarted(), ElementsAre("slushy/blender", "slushy/blender"));

    sounds.FlipMusic();
    sounds.FlipMusic();
    Wait(1);
    EXPECT_TRUE(sounds.gameplayMusic->playing() && sounds.gameplayMusic->volume == 1);
    sounds.ChangeSoundVolume(sounds.Blender, 0.2f, -3);
    Wait(0.3f);
    EXPECT_EQ(sounds.Blender->volume, 0);

    StopSoundOnExit(&SoundManager::Blender);
    Curtain().HideSceneAndLoadNext("HomeScene");
    // Checked with no wait, so the sound has to stop as the change begins; one started during the
    // change must be silent by the next scene.
    EXPECT_FALSE(sounds.Blender->playing());
    PlaySound(&SoundManager::Blender);
    Until("HomeScene");
    EXPECT_FALSE(sounds.Blender->playing());
}

TEST_F(Managers, AboutEveryOtherChangeOfSceneAsksForAnInterstitialExceptInTheTattooGame) {
    constexpr int kChanges = 40;
    for (const auto& [door, game] : kGamesWithManagers) {
        Visit(door, game, "Bare", WithMessageOnly);
        TakeRequests();
        for (int change = 0; change < kChanges; ++change) {
            Curtain().HideSceneAndLoadNext("Bare");
            Wait(1.5f);
            Curtain().ShowScene();
            Wait(1.5f);
        }
        const int asked = std::ranges::count(TakeRequests(), "show_Inter_Ad");
        if (game == Game::Tattoo) {
            EXPECT_EQ(asked, 0);
        } else {
            // Accepts 10 to 30 out of 40. At an even chance the standard deviation is about 3.2,
            // so bad luck rarely fails this.
            EXPECT_NEAR(asked, kChanges / 2, kChanges / 4) << door.area;
        }
    }
}

TEST_F(Managers, SeparateSoundAndMusicButtonsEachShowAndStoreTheirOwnSwitch) {
    Visit(kTattooDoor, Game::Tattoo, "Bare", [](const Stage& stage) {
        SoundSettings& settings = stage.menus.Add<SoundSettings>();
        RoundButton(stage.top, "Sound", Icon::SoundOn)
            .At(kTopLeft)
            .OnClick(settings, &SoundSettings::SoundOnOff)
            .Picture("SoundOnOff", IconSprite(Icon::OffMark));
        RoundButton(stage.top, "Music", Icon::MusicOn)
            .At(kTopRight)
            .OnClick(settings, &SoundSettings::MusicOnOff)
            .Picture("MusicOnOff", IconSprite(Icon::OffMark));
    });
    const struct {
        const char* button;
        bool sound, music;
    } presses[] = {
        {"Music", true, false}, {"Sound", false, false}, {"Sound", true, false}, {"Music", true, true}};
    for (const auto& [button, sound, music] : presses) {
        Press(fmt::format("TopButtonsHolder/{}", button));
        Wait(1);
        EXPECT_EQ(Prefs().GetInt("SoundOn"), sound);
        EXPECT_EQ(Prefs().GetInt("MusicOn"), music);
        // The picture is an off mark, so it is enabled exactly when its switch is off.
        EXPECT_NE(Find<Image>("SoundOnOff")->enabled(), sound);
        EXPECT_NE(Find<Image>("MusicOnOff")->enabled(), music);
        EXPECT_EQ(Audio().Audible().empty(), !music);
    }
}

}  // namespace
}  // namespace playhouse
