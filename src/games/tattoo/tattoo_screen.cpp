/*
 * Answers the buttons shared by the tattoo screens, blocking taps before it leaves a scene or
 * opens a menu.
 */
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

void TattooScreen::ButtonHomeClicked() {
    BlockTaps();
    Curtain().HideSceneAndLoadNext("TattooHomeScene");
    PlayClick();
}

void TattooScreen::ButtonMoreGamesClicked() {
    BlockTaps();
    Menus().ShowPopUpMenu(*PupUpMoreGames);
    PlayClick();
}

void TattooScreen::CloseMoreGames() {
    Menus().ClosePopUpMenu(*PupUpMoreGames);
    PlayClick();
}

void TattooScreen::GoOnTo(std::string scene) {
    BlockTaps();
    StartRoutine(LoadNext(std::move(scene)));
    PlayClick();
}

// The name is taken by value because the coroutine must own it across the wait; a reference could
// dangle once GoOnTo has returned.
Routine LoadNext(std::string scene) {
    co_await Seconds(1);
    Curtain().HideSceneAndLoadNext(scene);
}

}  // namespace playhouse
