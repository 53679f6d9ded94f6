/*
 * Serves as the application object of the hub, the level game's scenes and the slushy game.
 * Creation reads the stored lives and dates, each frame handles the back key and the change of
 * day, and pausing or disabling writes the lives back. Rewards come in through the base class,
 * which calls ApplyVideo and ApplyComment with the pending order.
 */
#include "shell/bridge/init_script.h"

#include "shell/bridge/hub_return.h"
#include "shell/level_game/level_flow.h"
#include "shell/state/wallet.h"

namespace playhouse {
namespace {

// A type of its own, so that Shared keeps these orders apart from those of Service.
struct InitScriptOrders : Bridge::Orders {};

constexpr std::string_view kSlushyPlayScenes[] = {"CupDecoration", "SelectFlavor",    "MakeIce",   "CutFruit",
                                                  "MixSlush",      "SlushDecoration", "DrinkSlush"};

void LoadLives() {
    Lives& lives = Shared<Lives>();
    lives.RestLifeTimer = Prefs().GetFloat("RestLifeTimer");
    lives.DateOfExit = Prefs().GetString("DateOfExit");
    lives.Lifes = Prefs().GetInt("Lifes");
    // While "Lauched" is 0, the count just read is replaced by a full set of five lives.
    if (Prefs().GetInt("Lauched") == 0) {
        lives.FirstTime = true;
        lives.Lifes = Lives::CapOfLife;
    }
}

// A false flag leaves the value stored earlier as it was.
void StoreLives(bool withTimer, bool withExitTime) {
    if (withTimer) Prefs().SetFloat("RestLifeTimer", Shared<Lives>().RestLifeTimer);
    if (withExitTime) Prefs().SetString("DateOfExit", FormatDateTime(Time().Now()));
    Prefs().SetInt("Lifes", Shared<Lives>().Lifes);
    Gems.Set(Gems.Get());  // An empty wallet is stored too.
}

// Compares days, not hours: a date of 23:50 yesterday brings a reset at 00:05 today. Moving the
// date on to now is what stops the next frame from resetting again.
void ResetDailyCounterOnANewDay() {
    if (Time().Today() <= DateOf(GlobalValueTWO::LastAutoOpenChoujiangTime())) return;
    GlobalValueTWO::SetRecord(RecordSlot::LevelsToday, 0);
    GlobalValueTWO::LastAutoOpenChoujiangTime() = Time().Now();
    GlobalValueTWO::RefreshLastAutoOpenChoujiangTime();
}

}  // namespace

InitScript::InitScript() : Bridge(Shared<InitScriptOrders>()) {}

void InitScript::OnCreate() {
    const std::string& scene = Scenes().active();
    Instance() = this;
    GlobalValueTWO::ReadLastChoujiangTime();
    GlobalValueTWO::ReadLastAutoOpenChoujiangTime();
    if (scene == "map" && Canvas && CanvasMenu) CanvasMenu->Child("MenuPlay").SetActive(false);
    if (InHub() || InLevelGame()) LoadLives();
    CallVideoAppeared();
    CallCommentAppeared();
    // Roughly half of the entries into a slushy play scene ask for an ad.
    if (std::ranges::count(kSlushyPlayScenes, scene) > 0 && Random().Int(0, 99) <= 49) CallShowAds();
}

void InitScript::OnStart() {
    Time().targetFrameRate = 60;
    StartRoutine(InitDIY());
}

Routine InitScript::InitDIY() {
    co_await Seconds(1);
    Shared<GameHooks>().initGameData();
}

void InitScript::OnFrame() {
    if (Input().backPressed()) GameExit();
    ResetDailyCounterOnANewDay();
}

void InitScript::GameExit() {
    if (InHub()) Host().Call("gameExit");
    if (Scenes().active() == "HomeScene") HubReturn(Game::Slushy);
    if (Scenes().active() == "game") level_game::BackInGame();
    if (Scenes().active() == "map") level_game::BackOnMap();
}

void InitScript::OnFocus(bool) {
    if (const Ref<AudioSource> music = Find<AudioSource>("Music")) music->Play();
}

void InitScript::OnPause(bool paused) {
    // A timer that is not running is not written here, so the stored one stays.
    if (paused) StoreLives(Shared<Lives>().RestLifeTimer > 0, true);
}

void InitScript::OnDisable() {
    // Leaving the "game" scene keeps the earlier exit time, but the timer and lives are still
    // written.
    StoreLives(true, Scenes().active() != "game");
}

void InitScript::AddGems(int count) {
    Gems.Add(count);
}

void InitScript::OpenInfo() {
    if (info) info->SetActive(true);
}

bool InitScript::ApplyVideo(VideoOrder order) {
    if (order == VideoOrder::TenGems) AddGems(10);
    if (order == VideoOrder::ExtraMoves) {
        const Ref<Object> menus = Find("CanvasMenu");
        const Ref<Object> banner = menus ? menus->FindChild("PreFailedBanner") : nullptr;
        // False keeps the order pending, so the moves are not lost when the banner is missing.
        if (!banner) return false;
        level_game::GrantExtraMoves(*banner);
    }
    // Orders above Flavor (8) have no effect here and count as done: 11 returns true without a
    // lookup, while 4 depends on its game's effect.
    return order > VideoOrder::Flavor || ApplyGameEffect(order);
}

bool InitScript::ApplyComment(CommentOrder order) {
    if (order == CommentOrder::Reward) GlobalValue::Coin.Add(5000);
    if (order == CommentOrder::ThirdGame) {
        const Ref<Object> lock = Canvas ? Canvas->FindChild("Play/Play3/lock") : nullptr;
        // Checked before anything changes, so the lock and the stored record change together or
        // not at all.
        if (!lock) return false;
        lock->SetActive(false);
        GlobalValueTWO::SetRecord(RecordSlot::ThirdGameUnlocked, 1);
    }
    return true;
}

}  // namespace playhouse
