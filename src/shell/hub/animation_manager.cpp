/*
 * Handles the buttons of the hub's and the level game's menus, mostly by playing a click and
 * passing the request to the menu manager, the sound and music switches or the scene loader.
 * Closing is shared: Next and ShowAds both go through CloseMenu, which also moves the level game's
 * state on.
 */
#include "shell/hub/animation_manager.h"

#include "shell/bridge/init_script.h"
#include "shell/bridge/service.h"
#include "shell/hub/hub_audio.h"
#include "shell/hub/menu_manager.h"

namespace playhouse {
namespace {

using level_game::GameEvent;
using level_game::GameState;

/// Returns whether the switch is now on.
bool Flip(Object& offIndicator) {
    // The indicator shows while the switch is off, so its old state is the new setting: if it was
    // visible, it is hidden and true is returned.
    const bool on = offIndicator.activeSelf();
    offIndicator.SetActive(!on);
    return on;
}

}  // namespace

void AnimationManager::OnEnable() {
    if (PlayOnEnable && SoundBase::Instance()) HubSounds().PlaySound(HubSounds().swish.at(0));
}

void AnimationManager::GoToMap2() {
    Service::OfScene()->CallUIType();
    Scenes().Load("TattooSplash");
}

void AnimationManager::OpenChoujiang() {
    PlayHubClick();
    MenuManager::Instance()->ShowChoujiang();
}

void AnimationManager::BuyGems() {
    PlayHubClick();
    MenuManager::Instance()->ShowCurrencyShop();
}

void AnimationManager::ShowSettings(Ref<Object> menuSettings) {
    PlayHubClick();
    menuSettings->SetActive(!menuSettings->activeSelf());
    if (!menuSettings->activeSelf()) return;

    // Reached only when the panel has just opened. Off marks are hidden for what is on, but never
    // shown here.
    const InitScript& hub = *InitScript::Instance();
    if (hub.musicOff && MusicBase::Instance()->on()) hub.musicOff->SetActive(false);
    if (hub.soundOff && HubSounds().on()) hub.soundOff->SetActive(false);
}

void AnimationManager::SoundOff(Ref<Object> Off) {
    HubSounds().Switch(Flip(*Off));
}

void AnimationManager::MusicOff(Ref<Object> Off) {
    MusicBase::Instance()->Switch(Flip(*Off));
}

void AnimationManager::Quit() {
    if (Scenes().active() == "menu") Find("Canvas")->Child("QuitGame").SetActive(true);
    if (Scenes().active() == "map") Scenes().Load("menu");
}

void AnimationManager::CloseMenu() {
    const Ref<Object> parent = object().parent();
    if (const Ref<MenuManager> menus = parent ? parent->Get<MenuManager>() : nullptr)
        menus->OnCloseMenuEvent();
    PlayHubClick();
    // Closing this banner ends the game, whereas closing another menu during a pause moves the
    // game to WaitAfterClose.
    if (IsPreFailedBanner()) GameEvent::SetGameStatus(GameState::GameOver);
    if (Scenes().active() == "game" && GameEvent::GameStatus() == GameState::Pause) {
        GameEvent::SetGameStatus(GameState::WaitAfterClose);
    }
    HubSounds().PlaySound(HubSounds().swish.at(1));
    object().SetActive(false);
}

void AnimationManager::PlaySoundButton() {
    PlayHubClick();
}

void AnimationManager::Next() {
    PlayHubClick();
    CloseMenu();
}

void AnimationManager::ShowAds() {
    // The banner stays open, since CloseMenu would set the game to GameOver.
    if (!IsPreFailedBanner()) CloseMenu();
}

}  // namespace playhouse
