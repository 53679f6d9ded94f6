/*
 * Plays the whole game behind its desktop host and checks how the host answers requests, shows its
 * gift card and toasts, and treats the back key. The fixture moves time by hand in fixed frames,
 * sends finger and key input, and the tests then look at named objects, the wallet and the active
 * scene.
 */
#include "app/desktop_host.h"

#include <gmock/gmock.h>

#include "app/playhouse.h"
#include "content/common/host_cards.h"
#include "platform/render/renderer.h"
#include "platform/store/files.h"
#include "platform/store/scratch_folder.h"
#include "shell/bridge/bridge.h"
#include "shell/state/wallet.h"
#include "tools/drive/player.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game at its hub, behind the host that players get.
struct Desktop : testing::Test {
    // Waits at most 30 seconds of frames for the hub, then one more for it to settle. A hub that
    // never comes is not reported here.
    Desktop() {
        OpenPlayhouse();
        for (int patience = 30; patience > 0 && Scenes().active() != "menu"; --patience) Pass(1);
        Pass(1);
    }
    ~Desktop() override {
        // Quitting comes first, so that faults logged on the way out fail the test too.
        app.Quit();
        EXPECT_THAT(Logs().TakeFaults(), IsEmpty());
    }

    void Pass(float seconds) {
        // Rounded, because a quotient that floats leave just under a whole number would lose a
        // frame if it were cut.
        for (long left = std::lround(seconds / kFrameSeconds); left > 0; --left) app.Frame(kFrameSeconds);
    }
    void Tap(const Spot& spot) {
        Input().FingerDown(0, spot.pixel());
        Input().FingerUp(0);
        Pass(0.1f);
    }
    void Back() {
        Input().BackKey(true);
        Input().BackKey(false);
        Pass(0.1f);
    }
    static void Shot(std::string_view name) {
        const auto file = std::filesystem::absolute(fmt::format("{}/app/{}.png", PLAYHOUSE_SHOTS_DIR, name));
        EXPECT_TRUE(WriteFileWhole(file, EncodePng(Screen().Screenshot())));
    }

    // The order matters: the app is built from the folder and the host, so they must come before
    // it and are destroyed after it.
    ScratchFolder folder;
    DesktopHost host{HostFlags{}};
    App app{{.dataFolder = folder.path(), .log = [](std::string_view) {}}, host};
};

/// Notes the host's answers that reach its object.
struct Listener : Component {
    Listener() {
        for (const char* name : {"GetVideoCallback", "GetCmCallback", "SaveImage"}) {
            Answers(name, [this, name](const Argument& text) {
                // An answer with an empty text is noted as "SaveImage()". One that holds no string
                // makes std::get throw.
                heard.push_back(fmt::format("{}({})", name, std::get<std::string>(text)));
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Desktop, TheGiftCardTakesAllInputForTwoSecondsAndThenPays) {
    const int before = Gems.Get();
    Bridge::OfScene()->CallVideo(VideoOrder::TenGems);
    Pass(0.5f);
    Shot("gift_closed");
    // This tap would start a game and the back key would quit, had the card let them through; the
    // checks after the payment show that neither happened.
    Tap("Play/Play1");
    Back();
    Pass(0.9f);
    Shot("gift_open");
    Pass(0.3f);
    // The waits so far add up to 1.9 seconds, counting 0.1 each for the tap and the key. The next
    // 0.2 cross the two-second mark.
    EXPECT_EQ(Gems.Get(), before);

    Pass(0.2f);
    EXPECT_EQ(Gems.Get(), before + 10);
    EXPECT_FALSE(Find("HostGift") || app.quitRequested);
    EXPECT_EQ(Scenes().active(), "menu");

    Tap("Play/Play1");
    Pass(0.5f);
    EXPECT_EQ(Scenes().active(), "Splash");
}

TEST_F(Desktop, TheGiftCardsJingleFollowsTheSoundSwitchOfWhereItShows) {
    const auto jingles = [&] {
        Bridge::OfScene()->CallVideo(VideoOrder::TenGems);
        Pass(0.5f);
        const bool heard = std::ranges::count(Audio().Audible(), "common/gift_open") > 0;
        // Lets the card run out before the next call, so the sound has to be looked for first.
        Pass(kGiftCardSeconds);
        return heard;
    };
    const std::string hubSound = "Settings/AnimationHolder/Body/ContentHolder/ButtonSound";
    Tap("ButtonSettings");
    Pass(1);
    Tap(hubSound);
    Pass(0.5f);
    EXPECT_FALSE(jingles()) << "the hub's switch is off";

    Tap("Settings/AnimationHolder/Body/ContentHolder/ButtonClose");
    Pass(1);
    Tap("Play/Play1");
    for (int patience = 30; patience > 0 && Scenes().active() != "HomeScene"; --patience) Pass(1);
    Pass(3);
    const Ref<Object> reward = Find("DailyReward/AnimationHolder/Body/ContentHolder/ButtonCollect");
    // The reward popup need not be there. If it can be touched it is collected first, and the
    // comma keeps the wait under the same condition.
    if (reward && IsTouchable(*reward)) Tap(*reward), Pass(2);
    EXPECT_TRUE(jingles()) << "the game's switch is on";
    Tap("ButtonSound");
    Pass(0.5f);
    EXPECT_FALSE(jingles()) << "the game's switch is off";
}

TEST_F(Desktop, EveryRequestGetsItsOwnAnswerEvenInALaterScene) {
    Scenes().Add("Listening", [](Node scene) {
        scene.MainCamera().With<Listener>();
        // Each listener hears only what reaches its own object, so the exact lists below also show
        // that no answer went to the wrong one.
        scene.Group("DialogSavePictureManager").With<Listener>();
    });
    host.Call("show_Cm_Dialog", {1});
    host.Call("show_Inter_Video_Ad", {1});
    Pass(0.5f);
    Scenes().Load("Listening");
    Pass(kGiftCardSeconds);
    // Both requests were made before this scene was loaded. Only one answer is due by now, and the
    // video's is expected after the next wait.
    EXPECT_THAT(MainCamera()->object().Get<Listener>()->heard, ElementsAre("GetCmCallback(true)"));

    host.Call("checkPermissionAndRun", {});
    host.Call("show_Inter_Ad", {});
    Pass(kGiftCardSeconds);
    EXPECT_THAT(MainCamera()->object().Get<Listener>()->heard,
                ElementsAre("GetCmCallback(true)", "GetVideoCallback(true)"));
    EXPECT_THAT(Find<Listener>("DialogSavePictureManager")->heard, ElementsAre("SaveImage()"));
    EXPECT_FALSE(Find("HostGift"));
}

TEST_F(Desktop, AToastReplacesTheLastLetsTapsThroughAndGoesEvenWhileTimeStands) {
    // With the scale at 0 game time stands still, so the toast has to go by another clock.
    Time().scale = 0;
    Bridge::OfScene()->CallShowToast("Gems");
    Pass(1);
    Bridge::OfScene()->CallShowToast("金币不足！");
    Pass(2);
    Shot("toast");
    // The second toast is 2 seconds old here and still up; half a second later it must be gone.
    EXPECT_EQ(Find<Text>("HostToast/Pill/Text")->text, "金币不足！");
    for (const Ref<Object>& hit : Pointers().HitsAt(Spot("HostToast/Pill").pixel()))
        EXPECT_FALSE(hit->path().starts_with("HostToast"));
    Pass(0.5f);
    EXPECT_FALSE(Find("HostToast"));
}

TEST_F(Desktop, TheBackKeyInTheHubQuits) {
    Back();
    EXPECT_TRUE(app.quitRequested);
}

}  // namespace
}  // namespace playhouse
