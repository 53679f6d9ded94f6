/*
 * Runs the visit to the flavour containers, with taps blocked until the cup has had time to
 * arrive. When there is a refill, a background animation comes first, and messages lead through
 * filling the container and zooming out to ShowCup; otherwise ShowCup comes at once. The visit
 * ends with a full cup, on the way to decoration, or with a trip to make more ice.
 */
#include "games/slushy/select_flavor_scene.h"

#include "games/slushy/fill_cup.h"

namespace playhouse {

SelectFlavorScene::SelectFlavorScene() {
    Answers("FillSlushContainer", &SelectFlavorScene::WaitToFillSlushContainer);
    Answers("FillSlushContainerFinished", &SelectFlavorScene::FillSlushContainerFinished);
    Answers("SelectFlavorBGZoomOutFinished", &SelectFlavorScene::SelectFlavorBGZoomOutFinished);
    Answers("CupFull", &SelectFlavorScene::LevelCompleted);
    Answers("LoadCutFruitScene", &SelectFlavorScene::LoadCutFruitScene);
}

Routine SelectFlavorScene::Arrive() {
    BlockTaps();
    Curtain().ShowScene();
    StopSoundOnExit(&SoundManager::FillCup);
    StopSoundOnExit(&SoundManager::FillFlavor);
    co_await EndOfFrame();
    SlushSlider->EnableMove(false);
    co_await Seconds(1);

    BlockTaps();
    if (SlushyData().bringsRefill()) {
        animBG->Play("SelectFlavorBGZoomIn");
    } else {
        ShowCup();
    }
    co_await Seconds(1);
    ArmBackKey();
}

void SelectFlavorScene::ShowCup() {
    PlaySound(&SoundManager::ShowCup);
    animCup->Play("ShowCup");
    StartRoutine(WaitToStartGame());
}

Routine SelectFlavorScene::WaitToStartGame() {
    co_await Seconds(1);
    SlushSlider->EnableMove(true);
    UnblockTaps();
    ShowSlushyHint(0);
}

Routine SelectFlavorScene::WaitToFillSlushContainer() {
    const int flavor = SlushyData().selectedFlavor;
    activeSlushContainer = SlushSlider->Container(flavor).Get<Animator>();
    activeSlushContainer->SetEnabled(true);

    // Unseen until the animation has put it in its place.
    SlushSlider->SlushOf(flavor).SetEnabled(false);
    activeSlushContainer->Play("OpenCover");
    co_await EndOfFrame();
    SlushSlider->SlushOf(flavor).SetEnabled(true);
}

void SelectFlavorScene::FillSlushContainerFinished() {
    // WaitToFillSlushContainer switched this animator on just for the refill.
    activeSlushContainer->SetEnabled(false);
    SlushSlider->FillSlushFlavorFinished();
    StopSound(&SoundManager::FillFlavor);
}

void SelectFlavorScene::SelectFlavorBGZoomOutFinished() {
    // Cleared after the refill has played, so that the next visit does not play it again.
    SlushyData().bFillFlavor = false;
    ShowCup();
}

Routine SelectFlavorScene::LevelCompleted() {
    // The farewell begins 1 + 3 = 4 seconds before the next scene is asked for, which leaves time
    // for the celebration and the cup's animation.
    Curtain().BeginFarewell();
    StopSlushyHint();
    SlushyData().SetFlavorsContainersList();
    Celebrate(*psLevelCompleted);
    co_await Seconds(1);
    animCup->Play("CupFull");
    co_await Seconds(3);
    StopAllRoutines();
    Curtain().HideSceneAndLoadNext("SlushDecoration");
}

// Despite its name it leads to "MakeIce", the first station of a refill; the fruit comes after
// that.
void SelectFlavorScene::LoadCutFruitScene() {
    object().Get<FillCup>()->SaveSlushFillData();
    SlushyData().SetFlavorsContainersList();
    // Must come before LoadMakeIceScene is started, or it would stop that routine too.
    StopAllRoutines();
    StartRoutine(LoadMakeIceScene());
    Curtain().BeginFarewell();
    // The finger that is still down must not pull another container to the middle.
    SlushSlider->EnableMove(false);
}

Routine SelectFlavorScene::LoadMakeIceScene() {
    co_await Seconds(1);
    Curtain().HideSceneAndLoadNext("MakeIce");
}

void SelectFlavorScene::ButtonHomeYesClicked() {
    // Going home needs the same call as the two other ways out, LevelCompleted and
    // LoadCutFruitScene.
    SlushyData().SetFlavorsContainersList();
    SlushyScene::ButtonHomeYesClicked();
}

}  // namespace playhouse
