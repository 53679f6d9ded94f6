/*
 * Runs the popups, the menus and the scene changes of the nail game. A popup closes through a
 * routine that carries its name, so opening it again can cancel the pending hide. Choices are
 * written to the shared Salon, which outlives the scene and tells the next one which finger, skin
 * and shape to show. A change with a transition stores the scene's name first and then plays the
 * covering animation.
 */
#include "games/nails/figer_menu_manager.h"

#include "framework/game/animation_events.h"
#include "framework/sound/sound_managers.h"
#include "games/nails/hand_scene_manager.h"
#include "games/nails/video_unlocks.h"
#include "shell/bridge/hub_return.h"

namespace playhouse {
namespace {

// Gives the closing animation time to play before the popup is switched off.
constexpr float kHideSeconds = 1.2f;

}  // namespace

void FigerMenuManager::OnStart() {
    Input().multiTouch = false;
    CanvasManager::OnStart();
    const bool home = Scenes().active() == "FingerMainScene";
    // The count goes up only in the home scene, since || stops at !home elsewhere. On the first
    // visit it becomes 1 and no transition plays; from the second on it does.
    if (!home || ++Salon().mainSceneLoadCount > 1) transitionScreen->Play("TransitionDeparting");
    if (home) StartHomeScene();
}

void FigerMenuManager::StartHomeScene() {
    if (const auto sounds = Live<FingerSoundManager>(); sounds && !sounds->menuMusic->playing())
        sounds->Play_MenuMusic();
    // The flag is used up here, so the next ordinary visit begins anew. Returning early also keeps
    // the nails, which ResetVariables would clear.
    if (std::exchange(Salon().showHandSelection, false)) return ShowPopUpMenu(disabledObjects.at(0));
    Salon().ResetVariables();
}

void FigerMenuManager::ShowPopUpMenu(Ref<Object> menu) {
    StopRoutine(menu->name);  // It may have been closed a moment ago, and be about to be hidden.
    CoverScene();
    menu->SetActive(true);
    currentPopUpMenu = menu->Get<FigerMenu>();
    currentPopUpMenu->SetOpen(true);
}

void FigerMenuManager::ClosePopUpMenu(Ref<Object> menu) {
    StartRoutine(menu->name, HidePopUp(menu));
}

Routine FigerMenuManager::HidePopUp(Ref<Object> menu) {
    menu->Get<FigerMenu>()->SetOpen(false);
    co_await Seconds(kHideSeconds);
    menu->SetActive(false);
}

void FigerMenuManager::ShowMenu(Ref<Object> menu) {
    // Closing comes before opening, so a menu that is shown twice in a row ends up open.
    if (currentMenu) CloseMenu(currentMenu->object());
    menu->SetActive(true);
    currentMenu = menu->Get<FigerMenu>();
    currentMenu->SetOpen(true);
}

void FigerMenuManager::CloseMenu(Ref<Object> menu) {
    if (!menu) return;
    menu->Get<FigerMenu>()->SetOpen(false);
    menu->SetActive(false);
}

void FigerMenuManager::ShowText(std::string_view popup, const std::string& title, const std::string& text) {
    // "PopUpDialog" is looked up as "PopUps/PopUpDialog" under the canvas. In a scene without that
    // popup nothing happens.
    const Ref<Object> menu = object().FindChild(fmt::format("PopUps/{}", popup));
    if (!menu) return;
    menu->Child("AnimationHolder/Body/HeaderHolder/TextHeader").Get<Text>()->text = title;
    menu->Child("AnimationHolder/Body/ContentHolder/TextBG/TextMessage").Get<Text>()->text = text;
    ShowPopUpMenu(menu);
}

void FigerMenuManager::ShowSelectionPopUp(const ContentDataAsset& group) {
    // Must be stored before the pictures are set, because ShowItemPictures reads the group from
    // the Salon.
    Salon().currentSelectionGroup = group;
    selectionTitle->sprite = group.title;
    ShowItemPictures();
    FigerLockButton::ShowLocks(*itemsHolder, group.locks());
    ShowPopUpMenu(selectionPopUp);
}

void FigerMenuManager::ShowItemPictures() {
    const ContentDataAsset& group = Salon().currentSelectionGroup;
    for (int item = 0; item < itemsHolder->childCount(); ++item) {
        // indexOfXSprite starts at 0 and is not cleared with the bracelet. Without the test of
        // currentBracelet, a bare hand would show the mark on the first button.
        const bool worn =
            group.name == "Bracelets" && Salon().currentBracelet && item == Salon().indexOfXSprite;
        itemsHolder->Child(item).Child("Picture").Get<Image>()->sprite =
            worn ? Find<HandSceneManager>()->xSprite : group.icons.at(item);
    }
}

void FigerMenuManager::LoadSceneWithTransition(const std::string& name) {
    FigerAnimEvents::sceneToLoad() = name;
    transitionScreen->Play("TransitionArriving");
}

void FigerMenuManager::LoadSceneWithFingerIndex(int finger) {
    Salon().currentFingerIndex = finger;
    LoadSceneWithTransition("GameplayFinger");
}

void FigerMenuManager::HandSceneResetButon() {
    Salon().ResetVariables();
    LoadScene("GameplayHand");
}

void FigerMenuManager::Backmenu() {
    HubReturn(Game::Nails);
}

void FigerMenuManager::SelectHand(int skin) {
    Salon().currentSkin = skin;
    // Tattoos and the bracelet go with the old hand, while nails, nail decorations and rings stay.
    Salon().handTattooData.clear();
    Salon().currentBracelet = {};
}

void FigerMenuManager::SetNailShapeIndex(int shape) {
    // Stored before the question is asked, so that ConfirmNailShape needs no argument.
    // CancelNailShape goes back to the shape the hand still shows.
    Salon().currentNailShape = shape;
    // Five empty textures mean that no nail has been saved, so there is nothing to lose and no
    // need to ask. With one saved nail the count is 4 and the dialog opens.
    if (std::ranges::count(Salon().nailTextures, nullptr) == kFingers) return ConfirmNailShape();
    ShowPopUpDialog("Warning!", "Changing nail shapes will cause all nails to be reset! Continue?");
}

void FigerMenuManager::ConfirmNailShape() {
    Find<HandSceneManager>()->ResetNailShapesAndTextures();
}

void FigerMenuManager::CancelNailShape() {
    Salon().currentNailShape = Find<HandSceneManager>()->shapeShown();
}

void FigerMenuManager::ButtonClickSound() const {
    PlayClick();
}

void FigerMenuManager::ButtonItemSelectSound() const {
    if (const auto sounds = Live<FingerSoundManager>()) sounds->Play_ItemSelect();
}

}  // namespace playhouse
