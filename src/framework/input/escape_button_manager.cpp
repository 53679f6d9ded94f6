#include "framework/input/escape_button_manager.h"

#include "framework/game/daily_rewards.h"
#include "framework/menu/game_menu_manager.h"
#include "framework/menu/settings_menu_to.h"
#include "framework/transition/level_transition.h"
#include "shell/bridge/hub_return.h"

namespace playhouse {
namespace {

constexpr float kLockSeconds = 2;

struct EscapeStack : std::vector<std::string> {};

}  // namespace

std::vector<std::string>& EscapeButonFunctionStack() {
    return Shared<EscapeStack>();
}

void AddEscapeButonFunction(const std::string& functionName, const std::string& functionParam) {
    EscapeButonFunctionStack().push_back(functionParam.empty() ? functionName
                                                               : functionName + '*' + functionParam);
}

void EnsureEscapeButonFunction(const std::string& functionName) {
    if (EscapeButonFunctionStack().empty()) AddEscapeButonFunction(functionName);
}

void PopEscapeButonFunction() {
    if (!EscapeButonFunctionStack().empty()) EscapeButonFunctionStack().pop_back();
}

void EscapeButtonManager::OnSceneLoaded(const std::string& scene) {
    EscapeButonFunctionStack().clear();
    bDisableEsc = false;
    if (const std::string entry = FirstEntryOf(scene); !entry.empty()) AddEscapeButonFunction(entry);
}

std::string EscapeButtonManager::FirstEntryOf(const std::string& scene) const {
    return scene == "HomeScene" ? "ExitGame" : "";
}

void EscapeButtonManager::OnFrame() {
    if (!Input().backPressed()) return;
    if (Scenes().active() == "HomeScene") HubReturn(Game::Slushy);
    // A prompt opened behind the closing curtain could stop time, and with it the load; one opened under the
    // shut curtain of an arriving scene could stop the curtain, and lie under it for good. In a farewell it
    // would lift the scene's block, and a Yes would lose to the change of scene that is coming; a popup that
    // was already open may still be answered.
    if (bDisableEsc || IsLeavingScene() || IsSceneCovered() || (IsSayingFarewell() && !IsPopUpOpen())) return;

    StartRoutine(DisableEsc());
    bDisableEsc = !EscapeButonFunctionStack().empty();
    if (bDisableEsc) Dispatch(std::string(EscapeButonFunctionStack().back()));
}

void EscapeButtonManager::Dispatch(const std::string& entry) {
    const std::vector<std::string> pieces = Split(entry, '*');
    if (pieces.size() > 1 && (pieces[0] == "ClosePopUpMenuEsc" || pieces[0] == "ClosePopUpMenu_toEsc")) {
        // Closing the popup takes the entry off.
        if (const Ref<Object> canvas = Find("Canvas")) canvas->Send("ClosePopUpMenuEsc", pieces[1]);
    } else if (pieces.size() > 1) {
        SceneMessage(pieces[0], pieces[1]);
        PopEscapeButonFunction();
    } else if (entry == "CloseDailyReward") {
        if (const Ref<DailyRewards> reward = Find<DailyRewards>("PopUps/DailyReward")) reward->Collect();
    } else {
        if (entry != "btnPauseClick" || EscapeButonFunctionStack().size() > 1) PopEscapeButonFunction();
        SceneMessage(entry);
    }
}

Routine EscapeButtonManager::DisableEsc() {
    co_await Seconds(kLockSeconds);
    bDisableEsc = false;
}

std::string EscapeButtonManager_to::FirstEntryOf(const std::string& scene) const {
    return scene == "HomeScene_to" ? "ExitGame" : "";
}

void EscapeButtonManager_to::Dispatch(const std::string& entry) {
    Log("{}    {}", EscapeButonFunctionStack().size(), entry);
    const auto panel = Find<SettingsMenu_to>("Canvas/Menu_tos/TopButtonsHolder/SettingsMenu_to");
    if (entry == "ButtonHomeClicked" && EscapeButonFunctionStack().size() == 1) {
        if (panel) panel->ButtonHomeClicked();
    } else if (entry == "ButtonHomeYesClicked") {
        if (panel) panel->ButtonHomeYesClicked();
        PopEscapeButonFunction();
    } else {
        EscapeButtonManager::Dispatch(entry);
    }
}

std::string EscapeButtonManager_Girl::FirstEntryOf(const std::string& scene) const {
    if (scene.starts_with("Room")) return "btnHomeClicked";
    if (scene.starts_with("MiniGame")) return "ButtonFinishClicked";
    return EscapeButtonManager::FirstEntryOf(scene);
}

}  // namespace playhouse
