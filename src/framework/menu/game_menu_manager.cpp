/*
 * Opens and closes popups, keeping pointer input, sounds and the back-key stack in step with them.
 * `ShowPopUpMenu` records the popup in `activeMenu` and lets the virtual `Announce` push a
 * back-key entry; `ClosePopUpMenu` starts the closing animation and pops an entry. A back press
 * returns through the message "ClosePopUpMenuEsc" with the popup's name. In the home scene
 * `OnStart` also begins the greeting, which a set shared by the whole run limits to one visit.
 */
#include "framework/menu/game_menu_manager.h"

#include <set>

#include "framework/game/daily_rewards.h"
#include "framework/input/block_clicks.h"
#include "framework/input/escape_button_manager.h"
#include "framework/sound/sound_managers.h"

namespace playhouse {
namespace {

struct GreetedHomes : std::set<std::string> {};

constexpr float kHideSoundDelay = 0.4f;

// Both loaders do nothing on false, so a wrong name leaves the player in the present scene with a
// line in the log.
bool CanLoad(const std::string& name) {
    if (name.empty()) {
        Log("Can't load scene: Level name to set");
    } else if (!Scenes().Has(name)) {
        Log("Can't load scene: there is no \"{}\"", name);
    }
    return Scenes().Has(name);
}

}  // namespace

void CanvasManager::OnStart() {
    for (const Ref<Object>& target : disabledObjects) DisableObject(target);
}

void CanvasManager::LoadScene(const std::string& name) {
    if (CanLoad(name)) Scenes().Load(name);
}

void CanvasManager::LoadSceneAsync(const std::string& name) {
    if (CanLoad(name)) Scenes().LoadInBackground(name);
}

void CanvasManager::EnableObject(const Ref<Object>& target) {
    if (target) target->SetActive(true);
}

void CanvasManager::DisableObject(const Ref<Object>& target) {
    if (target) target->SetActive(false);
}

GameMenuManager::GameMenuManager(std::string homeScene) : homeScene_(std::move(homeScene)) {
    Answers("ClosePopUpMenuEsc", &GameMenuManager::ClosePopUpMenuEsc);
}

void GameMenuManager::OnStart() {
    // This override hides the base's, which is what switches off `disabledObjects`.
    CanvasManager::OnStart();
    if (Scenes().active() == homeScene_ && bFirstLoadMainScene(homeScene_))
        StartRoutine(DelayStartMainScene());
}

Routine GameMenuManager::DelayStartMainScene() {
    BlockTaps();
    co_await Seconds(0.5f);
    Greet();
    // Recorded after the greeting, so that `bFirstLoadMainScene` is still true while `Greet` runs.
    // Taps stay blocked for 1.6 seconds in all.
    Shared<GreetedHomes>().insert(homeScene_);
    co_await Seconds(1.1f);
    UnblockTaps();
}

void GameMenuManager::Greet() {
    const Ref<DailyRewards> dailyaReward = Find<DailyRewards>("PopUps/DailyReward");
    if (dailyaReward && dailyaReward->TestDailyRewards()) dailyaReward->ShowDailyReward();
}

void GameMenuManager::ShowPopUpMenu(Object& popup) {
    // A second entry for the same popup would outlive it, and answer a later press of the back key.
    const bool alreadyOpen = activeMenu == popup.name;
    CoverScene();
    // Active before `OpenMenu`, because `Menu::Animate` does nothing on an inactive object and the
    // opening would be lost. The popup must carry a `Menu`.
    popup.SetActive(true);
    currentPopUpMenu = popup.Get<Menu>();
    currentPopUpMenu->OpenMenu();
    activeMenu = popup.name;
    bPopUpVisible = true;
    if (!alreadyOpen) Announce(popup.name);
}

void GameMenuManager::Announce(const std::string& popup) {
    PlaySound(&GameSoundManager::PopUpShow);
    AddEscapeButonFunction("ClosePopUpMenuEsc", popup);
}

void GameMenuManager::ClosePopUpMenu(Object& popup) {
    // The popup stays active until its closing animation sends "MenuClosed", which switches it
    // off.
    popup.Get<Menu>()->CloseMenu();
    // Another popup may have opened on top: if B was shown over A, closing A leaves "B" here.
    if (activeMenu == popup.name) activeMenu.clear();
    if (const auto sounds = Live<GameSoundManager>()) sounds->Play_PopUpHide(kHideSoundDelay);
    bPopUpVisible = false;
    PopEscapeButonFunction();
}

void GameMenuManager::ClosePopUpMenuEsc(const std::string& name) {
    const Ref<Menu> popup = Find<Menu>(name);
    // `onBackKey` replaces the closing altogether, so a popup that sets it must close itself. A
    // name that is not found does nothing.
    if (popup) popup->onBackKey ? popup->onBackKey() : ClosePopUpMenu(popup->object());
}

void GameMenuManager::ShowPopUpMessage(const std::string& title, const std::string& message) {
    // The title goes first, because setting the message opens the popup.
    ShowPopUpMessageTitleText(title);
    ShowPopUpMessageCustomMessageText(message);
}

void GameMenuManager::ShowPopUpMessageTitleText(const std::string& title) {
    const auto header =
        object().FindChild("PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader");
    if (header) header->Get<Text>()->text = title;
}

void GameMenuManager::ShowPopUpMessageCustomMessageText(const std::string& message) {
    const Ref<Object> popup = object().FindChild("PopUps/PopUpMessage");
    if (!popup) return;
    popup->Child("AnimationHolder/Body/ContentHolder/TextBG/TextMessage").Get<Text>()->text = message;
    ShowPopUpMenu(*popup);
}

void GameMenuManager::btnClicked_PlaySound() {
    PlayClick();
}

bool IsPopUpOpen() {
    // The manager is tested first, since `Menus` dereferences it and a scene may have none.
    return Live<GameMenuManager>() && !Menus().activeMenu.empty();
}

bool bFirstLoadMainScene(const std::string& homeScene) {
    return !Shared<GreetedHomes>().contains(homeScene);
}

}  // namespace playhouse
