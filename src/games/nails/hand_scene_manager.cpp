/*
 * Turns taps in the hand scene into changes of the salon's data and then redraws through the
 * inherited display steps, so the data is written first and the pictures follow. Ring placing runs
 * from SelectRing, through SetSelectedRing and ClearRing, to HideRingPreviews. Copy mode lives in
 * the layer's active flag and the chosen source nail. A countdown plays a hint once the player has
 * been idle.
 */
#include "games/nails/hand_scene_manager.h"

#include "games/nails/figer_menu_manager.h"
#include "games/nails/tattoo_controll.h"
#include "games/nails/video_unlocks.h"
#include "shell/state/global_value.h"

namespace playhouse {

void HandSceneManager::OnStart() {
    HandDisplay::OnStart();
    StartRoutine("Timer", Timer());
    LockNailShapes();
    LetWornRingsBeTapped(false);
}

void HandSceneManager::LockNailShapes() {
    FigerLockButton::ShowLocks(*nailShapesContentHolder, nailShapeSprites.locks(),
                               GlobalValue::VideosOffered());
}

void HandSceneManager::OnFrame() {
    if (Input().pointerPressed()) timer = kHintAfter;
}

Routine HandSceneManager::Timer() {
    constexpr float kTick = 0.5f;
    // Ten waits of half a second make up the 5 seconds, and a press meanwhile puts the count back
    // to 5. Once the hint has played the routine is over, and later presses no longer matter.
    for (; timer > 0; timer -= kTick) co_await Seconds(kTick);
    tapHereAnimator->Play("TapHere");
}

void HandSceneManager::ResetNailShapesAndTextures() {
    Salon().ClearNails();
    InstantiateAllDecos();
    SetNailShape();
    SetNailTextures();
}

void HandSceneManager::SetBracelet(int button) {
    NailSalon& salon = Salon();
    const Sprite& chosen = salon.currentSelectionGroup.content.at(button);
    salon.currentBracelet = salon.currentBracelet == chosen ? Sprite() : chosen;
    salon.indexOfXSprite = button;
    ShowBracelet();
    // At once, so that the popup shows the change while it closes.
    Find<FigerMenuManager>("Canvas")->ShowItemPictures();
}

void HandSceneManager::SelectRing(int button) {
    Salon().selectedRing = Salon().currentSelectionGroup.content.at(button);
    for (int finger = 0; finger < kFingers; ++finger) {
        ringPreviews[finger]->sprite = Salon().selectedRing;
        ringPreviews[finger]->SetEnabled(!Salon().savedRings[finger]);
    }
    ringsAnimator->Play("RingsSelect");
    LetWornRingsBeTapped(true);
}

void HandSceneManager::SetSelectedRing(int finger) {
    Salon().savedRings.at(finger) = Salon().selectedRing;
    ringPreviews[finger]->SetEnabled(false);
    SetSavedRings();
}

void HandSceneManager::ClearRing(int finger) {
    // A finger wearing ring A while B is selected gets B. If it wears B already, B comes off and
    // its preview returns.
    if (Salon().savedRings.at(finger) != Salon().selectedRing) return SetSelectedRing(finger);
    ringPreviews[finger]->sprite = std::exchange(Salon().savedRings[finger], {});
    ringPreviews[finger]->SetEnabled(true);
    SetSavedRings();
}

void HandSceneManager::HideRingPreviews() {
    for (const Ref<Image>& preview : ringPreviews) preview->SetEnabled(false);
    ringsAnimator->Play("RingsIdle");
    LetWornRingsBeTapped(false);
}

void HandSceneManager::LetWornRingsBeTapped(bool tappable) {
    for (const Ref<Image>& worn : ringsImageHoolders) worn->object().Get<Button>()->interactable = tappable;
}

void HandSceneManager::ExitRingSelection() {
    Find<TattooControll>()->Deselect();
    HideRingPreviews();
}

void HandSceneManager::ToggleCopyNailsMode() {
    copyNailsLayer->SetActive(!copyMode());
    // copyMode() reads the layer just switched, so from here on it gives the new mode.
    if (copyMode()) {
        StopRoutine("Timer");
        tapHereAnimator->Play("TapHere");
    }
    copyButtonBg->SetEnabled(copyMode());
    ChooseSource({});
}

void HandSceneManager::ChooseSource(std::optional<int> nail) {
    selectedNailIndex = nail;
    for (int finger = 0; finger < kFingers; ++finger) {
        // An empty optional equals no finger, so ChooseSource({}) turns the arrows white.
        tapHereArrowsHolder->Child(finger).Get<Image>()->color = finger == nail ? Rgb(0x00FF00) : kWhite;
    }
}

void HandSceneManager::CopyNailButton(int nail) {
    if (!selectedNailIndex) return ChooseSource(nail);
    if (selectedNailIndex == nail) return ChooseSource({});

    // They may share the texture, because painting a nail begins with a copy of it.
    NailSalon& salon = Salon();
    // The source stays selected, so tapping nail 2 and then 3 and 4 copies 2 onto both.
    salon.nailTextures.at(nail) = salon.nailTextures[*selectedNailIndex];
    salon.nailDecoDataPerFinger.at(nail) = salon.nailDecoDataPerFinger[*selectedNailIndex];
    SetNailTextures();
    InstantiateAllDecos();
}

}  // namespace playhouse
