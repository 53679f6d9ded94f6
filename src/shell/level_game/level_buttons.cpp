// What `AnimationManager` does for the level game's menus.

#include "shell/bridge/init_script.h"
#include "shell/hub/animation_manager.h"
#include "shell/hub/hub_audio.h"
#include "shell/hub/menu_manager.h"
#include "shell/level_game/level_flow.h"
#include "shell/lottery/reward_icon.h"
#include "shell/state/wallet.h"

namespace playhouse {

using namespace level_game;

// One handler for two objects, told apart by name: the banner buys moves and "MenuPlay" starts the
// level. On an object with another name it only clicks.
void AnimationManager::Play() {
    PlayHubClick();
    if (IsPreFailedBanner()) BuyExtraMoves();
    if (object().name == "MenuPlay") StartLevel();
}

void AnimationManager::BuyExtraMoves() {
    const int price = Shared<LevelEditorBase>().FailedCost;
    // A balance equal to the price is enough: at a cost of 12, 12 gems buy the moves and 11 do
    // not.
    if (Gems.Get() < price) return InitScript::Instance()->CallShowToast("金币不足！");
    InitScript::Instance()->SpendGems(price);
    GrantExtraMoves(object());
}

void AnimationManager::StartLevel() {
    // Without a life the level is not loaded, and the life shop is offered instead.
    if (Shared<Lives>().Lifes < 1) return BuyLifeShop();
    const Ref<MenuManager> menus = MenuManager::Instance();
    if (menus && menus->Loading) menus->Loading->SetActive(true);
    Scenes().Load("game");
}

void AnimationManager::PlayTutorial() {
    GameEvent::SetGameStatus(GameState::Playing);
}

void AnimationManager::Pause() {
    GameEvent::SetGameStatus(GameState::Pause);
}

void AnimationManager::GoOnFailed() {
    PlayHubClick();
    // The same moves as `BuyExtraMoves` grants, but no gems are taken.
    GrantExtraMoves(object());
}

void AnimationManager::LoseLifeAndGoMap() {
    InitScript::Instance()->SpendLife(1);
}

void AnimationManager::BuyLifeShop() {
    PlayHubClick();
    // With all lives left there is nothing to sell, so only the click is heard.
    if (Shared<Lives>().Lifes < Lives::CapOfLife) MenuManager::Instance()->ShowLifeShop();
}

void AnimationManager::BuyLife(Ref<Object> button) {
    constexpr int kLifePicture = 1;
    PlayHubClick();
    MenuManager& menus = *MenuManager::Instance();
    // The label is the source of the price, so its text must parse as a number.
    const int price = ParseInt(button->Child("PriceRefill").Get<Text>()->text).value();
    if (Gems.Get() < price) return menus.ShowCurrencyShop();

    InitScript::Instance()->SpendGems(price);
    menus.RewardPopup->Get<RewardIcon>()->SetIconSprite(kLifePicture);
    menus.RewardPopup->SetActive(true);
    InitScript::Instance()->RestoreLifes();
    menus.MenuLifeShop->Get<AnimationManager>()->CloseMenu();
}

void AnimationManager::ShowGameOver() {
    PlayHubClick();
    Find("Canvas")->Child("MenuGameOver").SetActive(true);
    object().SetActive(false);
}

}  // namespace playhouse
