/*
 * Runs the settings panel, whose popups open and close through the menu manager. Where the
 * camera's object has a `HeldByPopUps`, `Open` also pauses the game at once. `Close`, or a yes to
 * the home prompt, starts the routine `CUnpause`, which lifts that pause a second later.
 */
#include "framework/menu/settings_menu_to.h"

#include "framework/game/ads_managers.h"
#include "framework/game/global_variables_to.h"
#include "framework/input/block_clicks.h"
#include "framework/input/escape_button_manager.h"
#include "framework/menu/game_menu_manager.h"
#include "framework/transition/level_transition.h"
#include "shell/bridge/service.h"

namespace playhouse {

void SettingsMenu_to::OnStart() {
    BlockTaps();
    ShowSoundState();
    AddEscapeButonFunction("ButtonHomeClicked");
}

void SettingsMenu_to::ButtonSettingsClicked() {
    // The image `SettingsOpen` shows while the panel is folded, so its state tells which way this
    // click goes.
    const bool unfold = SettingsOpen->enabled();
    SettingsOpen->SetEnabled(!unfold);
    SettingsClose->SetEnabled(unfold);
    animSettings->SetBool("bOpen", unfold);
    BlockTapsFor(0.3f);
    PlayClick();
}

void SettingsMenu_to::ButtonHomeClicked() {
    Service::OfScene()->CallShowAds();
    Open(*PopUpAreYouSure);
}

void SettingsMenu_to::ButtonHomeYesClicked() {
    BlockTaps();
    PlayClick();
    Curtain().HideSceneAndLoadNext("HomeScene_to");
    // The pause is kept in shared state, which outlives the scene, so leaving must lift it too.
    UnpauseSoon();
    if (const auto ads = Live<AdsManager_to>()) ads->ShowInterstitial();
}

void SettingsMenu_to::ButtonHomeNoClicked() {
    Close(*PopUpAreYouSure);
    // Closing took the prompt's entry away; if nothing is left, the back key gets the home prompt
    // again.
    EnsureEscapeButonFunction("ButtonHomeClicked");
}

void SettingsMenu_to::Open(Object& popup) {
    if (MainCamera()->object().Get<HeldByPopUps>()) {
        StopRoutine("CUnpause");  // It would lift this pause too.
        Shared<GlobalVariables_to>().PauseGame(PauseSource::UI);
    }
    BlockTapsFor(0.5f);
    PlayClick();
    Menus().ShowPopUpMenu(popup);
}

void SettingsMenu_to::Close(Object& popup) {
    BlockTapsFor(0.5f);
    PlayClick();
    Menus().ClosePopUpMenu(popup);
    UnpauseSoon();
}

void SettingsMenu_to::UnpauseSoon() {
    if (!Shared<GlobalVariables_to>().bPauseGame) return;
    // Restarted rather than doubled, so the second counts from the latest closing.
    StopRoutine("CUnpause");
    StartRoutine("CUnpause", CUnpause());
}

Routine SettingsMenu_to::CUnpause() {
    // Real time, so that the wait does not depend on what the pause does to game time.
    co_await RealSeconds(1);
    Shared<GlobalVariables_to>().UnpauseGame(PauseSource::UI);
}

}  // namespace playhouse
