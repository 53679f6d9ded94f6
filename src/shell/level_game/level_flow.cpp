/*
 * Lets a player go on after running out of moves, and answers the back key in the level and on the
 * map. A press hides the first menu found open, and only with none open does it pause the level or
 * load "menu". The menus are read from `MenuManager`, which must exist by then.
 */
#include "shell/level_game/level_flow.h"

#include "shell/hub/menu_manager.h"
#include "shell/lottery/jqueryrotate.h"

namespace playhouse::level_game {
namespace {

/// Returns false when none was shown.
bool HideFirstShown(std::initializer_list<Ref<Object>> menus) {
    // The order of the list decides which menu goes first, and references left empty are passed
    // over.
    const auto shown =
        std::ranges::find_if(menus, [](const auto& menu) { return menu && menu->activeSelf(); });
    if (shown != menus.end()) (*shown)->SetActive(false);
    return shown != menus.end();
}

bool WheelIsBusy() {
    const Ref<Jqueryrotate> wheel = Jqueryrotate::instance();
    return wheel && wheel->running() && (wheel->isRotate || wheel->CanGetAward);
}

}  // namespace

void GrantExtraMoves(Object& banner) {
    LevelData& level = Shared<LevelData>();
    level.SetLimitAmount(level.LimitAmount() + Shared<LevelEditorBase>().ExtraFailedMoves);
    // The moves are added first, so those told of the new state find them there.
    GameEvent::SetGameStatus(GameState::WaitAfterClose);
    banner.SetActive(false);
}

void BackInGame() {
    const MenuManager& menus = *MenuManager::Instance();
    if (!HideFirstShown({menus.MenuTutorial, menus.MenuBoostShop}))
        GameEvent::SetGameStatus(GameState::Pause);
}

void BackOnMap() {
    const MenuManager& menus = *MenuManager::Instance();
    if (GameEvent::GameStatus() == GameState::PlayMenu) HideFirstShown({menus.MenuPlay});
    // The key does nothing more while the wheel turns or `CanGetAward` is set.
    if (GameEvent::GameStatus() != GameState::Map || WheelIsBusy()) return;
    if (!HideFirstShown({menus.MenuChoujiang, menus.MenuLifeShop, menus.RewardPopup})) Scenes().Load("menu");
}

}  // namespace playhouse::level_game
