/*
 * Runs the shell's lives, level menus, sound limiter and button effect on small canvases built in
 * code. Enter puts up the objects that these parts work on and makes a named scene active; a test
 * then changes game state or presses a key, and reads back preferences, shared data, visible
 * objects or the calls recorded in `host`. The objects have to exist before a state change can
 * reach them.
 */
#include "shell/bridge/init_script.h"
#include "shell/hub/hub_audio.h"
#include "shell/hub/hub_widgets.h"
#include "shell/hub/menu_manager.h"
#include "shell/level_game/lifes_add_counter.h"
#include "tests/support/engine_test.h"

namespace playhouse::level_game {
namespace {

class LevelGame : public EngineTest {
protected:
    // Menus and timer are built hidden, and Find passes over hidden objects, so finding
    // "MenuPause" later means that it is open.
    void Enter(const std::string& scene) {
        Show(
            [](Node canvas) {
                MainCamera()->object().Add<InitScript>();
                const Node root = Objects().root();
                auto& sounds = root.Group("Sounds").With<AudioSource>().Add<SoundBase>();
                sounds.click = "common/click";
                sounds.swish = {"common/popup_open", "common/popup_close"};

                const Node holder = canvas.Group("CanvasMenu").With<GameEvent>();
                const auto menu = [&](std::string name) {
                    return holder.Group(name).With<AnimationManager>().Hidden();
                };
                auto& menus = holder.Add<MenuManager>();
                menus.MenuPause = menu("MenuPause");
                menus.MenuFailed = menu("MenuFailed");
                menus.MenuLifeShop = menu("MenuLifeShop");
                menus.PreFailedBanner = menu("PreFailedBanner");
                canvas.Label("Timer", "", 30, kWhite).With<LIFESAddCounter>().Hidden();
            },
            scene);
    }

    // Press and release both arrive before a frame runs; the three frames then let a menu or scene
    // change take effect.
    void Back() {
        Input().BackKey(true);
        Input().BackKey(false);
        Frames(3);
    }

    Lives& lives = Shared<Lives>();
};

TEST_F(LevelGame, LivesBeginFullAndStayWithinTheirBounds) {
    Prefs().SetInt("Lifes", 2);
    Enter("menu");
    InitScript& init = *InitScript::Instance();
    // Entering the menu replaces the stored 2 with a full 5. Then 5 - 1 + 3 is cut from 7 to 5,
    // and seven losses stop at 0.
    EXPECT_EQ(init.GetLife(), 5);
    init.SpendLife(1);
    init.AddLife(3);
    EXPECT_EQ(Prefs().GetInt("Lifes"), 5);
    for (int loss = 0; loss < 7; ++loss) init.SpendLife(1);
    EXPECT_EQ(Prefs().GetInt("Lifes"), 0);
}

TEST_F(LevelGame, TheLifeTimerCountsTheTimeAway) {
    struct Left {
        int lives;
        float timer;
        int minutesAway;
        int livesAfter;
        std::string_view shown;
    };
    // With the timer at 0 a life takes five minutes: one minute away leaves just under 04:00, six
    // give one life and a new full wait, and twenty cover the three missing lives. `shown` is only
    // a prefix, as the clock has already run for some frames.
    for (const auto& [left, timer, minutesAway, livesAfter, shown] : {
             Left{2, 0, 20, 5, "满血"},
             {2, 0, 1, 2, "03:5"},
             {2, 0, 6, 3, "04:59"},
             {2, 100, -60, 2, "01:39"},         // The clock was set back an hour.
             {2, 1e10f, 1, 2, "03:5"},          // A wait far beyond one life.
             {2, 0, 1'000'000'000, 5, "满血"},  // Nineteen centuries, more seconds than an int holds.
             {-1'000'000, 0, 30, 5, "满血"},    // Fewer than none count as none.
             {std::numeric_limits<int>::min(), 0, 30, 5, "满血"},
         }) {
        Enter("map");
        lives.Lifes = left;
        lives.RestLifeTimer = timer;
        lives.DateOfExit = FormatDateTime(Time().Now() - std::chrono::minutes(minutesAway));
        // The counter is woken last, once lives, timer and exit time are in place. Being hidden,
        // it is reached through its parent.
        Find("Canvas")->Child("Timer").SetActive(true);
        Frames(3);
        EXPECT_EQ(lives.Lifes, livesAfter) << left << " lives, " << minutesAway << " minutes away";
        EXPECT_THAT(Find<Text>("Timer")->text, testing::StartsWith(shown))
            << left << " lives, " << timer << " s";
    }
}

TEST_F(LevelGame, OutOfMovesAVideoBuysMoreAndClosingTheBannerLosesALife) {
    Enter("game");
    GameEvent::SetGameStatus(GameState::PreFailed);
    InitScript::Instance()->CallVideo(VideoOrder::ExtraMoves);
    app.Answer("GetVideoCallback", "true");
    Frames(1);
    EXPECT_EQ(Shared<LevelData>().LimitAmount(), Shared<LevelEditorBase>().ExtraFailedMoves);
    EXPECT_EQ(GameEvent::GameStatus(), GameState::WaitAfterClose);
    EXPECT_FALSE(Find("PreFailedBanner"));

    // Forgets the calls made on entry and for the video, so that the check below can demand the
    // loss's two calls exactly.
    host.calls.clear();
    GameEvent::SetGameStatus(GameState::PreFailed);
    Find<AnimationManager>("PreFailedBanner")->CloseMenu();
    GameEvent::SetGameStatus(GameState::GameOver);  // No change, so no second loss.
    EXPECT_TRUE(Find("MenuFailed"));
    EXPECT_EQ(lives.Lifes, 4);
    EXPECT_EQ(GlobalValue::Record(RecordSlot::LevelsToday), 1);
    EXPECT_THAT(host.calls, testing::ElementsAre("show_Inter_Ad", "checkSendFlag_Again"));
}

TEST_F(LevelGame, TheBackKeyPausesALevelAndClosesTheMapsMenusBeforeLeavingIt) {
    Enter("menu");
    Enter("game");
    Back();
    EXPECT_TRUE(Find("MenuPause"));

    Enter("map");
    EXPECT_THAT(host.calls, testing::IsSupersetOf({"in_Game_Screen", "in_Maps_Screen"}));
    MenuManager::Instance()->ShowLifeShop();
    Back();
    EXPECT_FALSE(Find("MenuLifeShop"));
    EXPECT_EQ(Scenes().active(), "map");
    Back();
    EXPECT_EQ(Scenes().active(), "menu");
}

TEST_F(LevelGame, ALimitedSoundDoesNotPileUp) {
    Enter("game");
    // Two requests within one frame give one start, and two frames later the sound may start
    // again: four requests, two starts.
    for (int frame = 0; frame < 2; ++frame) {
        HubSounds().PlayLimitSound("common/coins");
        HubSounds().PlayLimitSound("common/coins");
        Frames(2);
    }
    EXPECT_EQ(std::ranges::count(Audio().TakeStarted(), "common/coins"), 2);
}

TEST_F(LevelGame, ATaggedButtonBreathesInWidthAndThenInHeight) {
    Show([](Node canvas) {
        canvas.Group("Tagged").Tagged("Button0").With<ButtonEffect>();
        canvas.Group("Plain").With<ButtonEffect>();
    });
    // A cycle lasts two seconds, sampled every half second. The tolerance of 0.02 is far below the
    // swing of 0.09, so growth along the wrong axis fails.
    for (const Vec2 expected : {Vec2{1.09f, 1}, {1, 1}, {1, 1.09f}, {1, 1}, {1.09f, 1}}) {
        Pass(0.5f);
        EXPECT_LT(Distance(Find("Tagged")->scale, expected), 0.02f);
        EXPECT_EQ(Find("Plain")->scale, Vec2{1});
    }
}

}  // namespace
}  // namespace playhouse::level_game
