/*
 * Runs the title screens of several games: show the sound state, lift the curtain, then go on to
 * the first scene or back to the hub. The base class has the plain course, and the derived
 * constructors give it the name of the first scene. Some of them also register messages with
 * Answers, so that a method can be reached by name.
 */
#include "framework/game/home_scenes.h"

#include "framework/input/block_clicks.h"
#include "framework/input/escape_button_manager.h"
#include "framework/menu/game_menu_manager.h"
#include "framework/transition/level_transition.h"
#include "shell/bridge/hub_return.h"
#include "shell/bridge/service.h"

namespace playhouse {

void GameHomeScene::OnStart() {
    ShowSoundState();
    Curtain().ShowScene();
}

void GameHomeScene::btnPlayClick() {
    PlayClick();
    StopAllRoutines();
    Curtain().HideSceneAndLoadNext(firstScene_);
}

HomeScene::HomeScene() : GameHomeScene("CupDecoration") {
    Answers("ButtonHomeClicked", &HomeScene::ButtonHomeClicked);
    Answers("ButtonHomeYesClicked", &HomeScene::ButtonHomeYesClicked);
}

void HomeScene::OnStart() {
    Back->onClick.Add([this] { BackHome(); });
    GameHomeScene::OnStart();
}

void HomeScene::btnPlayClick() {
    psLogo->Stop();
    PlayClick();
    StartRoutine(WaitToLoadNext());
}

Routine HomeScene::WaitToLoadNext() {
    co_await Seconds(1);
    // Each tap during the wait starts a routine of its own; the first to get here stops the
    // others, so they do not ask for the scene again.
    StopAllRoutines();
    Curtain().HideSceneAndLoadNext(firstScene_);
}

void HomeScene::BackHome() {
    HubReturn(Game::Slushy);
}

void HomeScene::ButtonHomeClicked() {
    BlockTapsFor(0.5f);
    PlayClick();
    Menus().ShowPopUpMenu(*PopupAreYouSure);
    // Adds an entry only when the stack is empty, so one that is already there stays on top.
    EnsureEscapeButonFunction("ButtonHomeClicked");
}

void HomeScene::ButtonHomeYesClicked() {
    // Blocked with no time limit, since this scene is on its way out; the other two buttons block
    // for half a second.
    BlockTaps();
    PlayClick();
    Curtain().HideSceneAndLoadNext(std::string(HubToReturnTo()));
}

void HomeScene::ButtonHomeNoClicked() {
    BlockTapsFor(0.5f);
    PlayClick();
    Menus().ClosePopUpMenu(*PopupAreYouSure);
}

void HomeScene::ButtonResetClicked() {
    Prefs().SetString("Data2", "0;-1;0;-1;0;-1;0;-1;0;-1;");
}

HomeScene_to::HomeScene_to() : GameHomeScene("Garden") {
    Answers("ExitGame", &HomeScene_to::ExitGame);
}

Routine HomeScene_to::Arrive() {
    // Taps are blocked through the second before the curtain is told to rise, and let through
    // straight after that call.
    BlockTaps();
    ShowSoundState();
    co_await Seconds(1);
    Curtain().ShowScene();
    UnblockTaps();
}

void HomeScene_to::ExitGame() {
    HubReturn(Game::Chips);
}

void HomeSceneFlower::backMainUI() {
    HubReturn(Game::Cotton);
}

TattooHomeScene::TattooHomeScene() : GameHomeScene("SelectModel") {
    Answers("ExitGame", &TattooHomeScene::ExitGame);
}

void TattooHomeScene::ButtonBackClicked() {
    Service::OfScene()->GameExit();
}

}  // namespace playhouse
