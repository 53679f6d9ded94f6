/*
 * Asks before leaving for the home scene, and passes hint calls on to the pointing hand if the
 * scene has one. The back key is armed with the name of the home button's message, so both lead to
 * the same question.
 */
#include "games/slushy/slushy_scene.h"

#include "framework/tutorial/pointer_tutorial.h"

namespace playhouse {

SlushyScene::SlushyScene() {
    // Both methods are virtual, so these messages reach the override of a derived scene.
    Answers("ButtonHomeClicked", &SlushyScene::ButtonHomeClicked);
    Answers("ButtonHomeYesClicked", &SlushyScene::ButtonHomeYesClicked);
}

void SlushyScene::ButtonHomeClicked() {
    BlockTapsFor(kPopUpSeconds);
    PlayClick();
    Bridge::OfScene()->CallShowAds();
    Menus().ShowPopUpMenu(*PopupAreYouSure);
}

void SlushyScene::ButtonHomeYesClicked() {
    // A slush mixed for a container that was left behind is not poured into the next drink's.
    SlushyData().bFillFlavor = false;
    // Blocked without a time limit, unlike the popup's short block, because the scene is being
    // left.
    BlockTaps();
    PlayClick();
    Curtain().HideSceneAndLoadNext("HomeScene");
}

void SlushyScene::ButtonHomeNoClicked() {
    BlockTapsFor(kPopUpSeconds);
    PlayClick();
    Menus().ClosePopUpMenu(*PopupAreYouSure);
    ArmBackKey();
}

void SlushyScene::ArmBackKey() {
    EnsureEscapeButonFunction("ButtonHomeClicked");
}

void SlushyScene::Celebrate(ParticleSystem& confetti) {
    confetti.object().SetActive(true);
    confetti.Play();
    PlaySound(&SoundManager::ActionCompleted);
}

void ShowSlushyHint(int phase) {
    if (const Ref<Tutorial1> tutorial = Tutorial1::Instance()) tutorial->ShowTutorial(phase);
}

void ShowSlushyHintAfterHesitation(int phase) {
    if (const Ref<Tutorial1> tutorial = Tutorial1::Instance()) tutorial->ShowTutorialAfterHesitation(phase);
}

void StopSlushyHint() {
    if (const Ref<Tutorial1> tutorial = Tutorial1::Instance()) tutorial->StopTutorial();
}

}  // namespace playhouse
