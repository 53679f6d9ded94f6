/*
 * Turns the level game's state changes into menus, sounds and costs. While enabled, the manager
 * listens to `GameEvent`, and `OnStatusChanged` answers the new state. The end of a level, won or
 * lost, goes through `EndLevel`, which also counts it, asks for an ad and calls the leaderboard's
 * callback.
 */
#include "shell/hub/menu_manager.h"

#include "shell/bridge/init_script.h"
#include "shell/hub/hub_audio.h"
#include "shell/level_game/level_menus.h"

namespace playhouse {
namespace {

using level_game::GameState;

struct LeaderboardHook {
    std::function<void()> call;
};

void ShowThoseSet(std::initializer_list<Ref<Object>> buttons, bool shown) {
    for (const Ref<Object>& button : buttons) {
        // The hub's manager has none of these buttons, so empty references are passed over.
        if (button) button->SetActive(shown);
    }
}

void ShowLeaderboard() {
    if (MenuManager::OnMenuLeadboard()) MenuManager::OnMenuLeadboard()();
}

void AskForInterstitial() {
    InitScript::Instance()->CallShowAds();
    InitScript::Instance()->CallCheckAgain();
}

/// A lost level costs a life once its menu is up.
void EndLevel(Object& menu, bool lost) {
    menu.SetActive(true);
    GlobalValueTWO::SetRecord(RecordSlot::LevelsToday, GlobalValueTWO::Record(RecordSlot::LevelsToday) + 1);
    if (lost) InitScript::Instance()->SpendLife(1);
    AskForInterstitial();
    ShowLeaderboard();
}

}  // namespace

std::function<void()>& MenuManager::OnMenuLeadboard() {
    return Shared<LeaderboardHook>().call;
}

void MenuManager::OnCreate() {
    Instance() = this;
    // Without a "CanvasLoading" in the scene `Loading` stays empty, which `StartLevel` checks
    // before showing it.
    if (const Ref<Object> canvas = Find("CanvasLoading")) Loading = canvas->Child(0);
}

void MenuManager::OnEnable() {
    // Added on each enable and removed in `OnDisable`, so that a manager switched off and on again
    // is not called twice for one state.
    level_game::GameEvent::OnStatus().Add(*this, [this](GameState state) { OnStatusChanged(state); });
    ShowThoseSet({MenuWinVideo, MenuFailVideo, MenuBoostShopVideo, MenuLifeShopVideo},
                 GlobalValueTWO::VideosOffered());
    ShowThoseSet({MenuWinComment, MenuFailComment, MenuBoostShopComment, MenuLifeShopComment},
                 GlobalValueTWO::RatingOffered());
}

void MenuManager::ShowPurchased(level_game::BoostType boost) {
    // The icon is chosen before the menu is shown, so that it opens with the picture of this
    // boost.
    MenuPurchased->Get<level_game::PurchasedMenu>()->SetIconSprite(boost);
    MenuPurchased->SetActive(true);
}

void MenuManager::ShowCurrencyShop() {
    Bridge::OfScene()->CallShowToast("金币不足");
}

void MenuManager::OnStatusChanged(GameState state) {
    switch (state) {
        case GameState::PlayMenu:
            MenuPlay->SetActive(true);
            ShowLeaderboard();
            break;
        case GameState::GameOver: EndLevel(*MenuFailed, true); break;
        case GameState::Pause:
            MenuPause->SetActive(true);
            AskForInterstitial();
            break;
        case GameState::PreFailed: PreFailedBanner->SetActive(true); break;
        case GameState::WinBanner: HubSounds().PlaySoundsRandom(HubSounds().WinClip); break;
        case GameState::WinMenu: EndLevel(*MenuWin, false); break;
        case GameState::PrePlayBanner: HubSounds().PlaySound(HubSounds().ReadyGo); break;
        default: break;
    }
}

}  // namespace playhouse
