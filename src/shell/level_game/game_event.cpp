/*
 * Keeps the level game's current state and tells others when it changes. `SetGameStatus` lets
 * `Enter` do the new state's own work, then announces and stores the state that `Enter` returns.
 * Loading the "map" scene sets a state, while loading "game" only announces the entry. The
 * listener lists are shared rather than held by the component, so they can be joined before a
 * `GameEvent` exists.
 */
#include "shell/level_game/game_event.h"

#include "shell/bridge/init_script.h"
#include "shell/level_game/level_data.h"

namespace playhouse::level_game {
namespace {

// clang-format off
constexpr std::string_view kStateNames[] = {
    "Menu", "Loading", "Map", "PlayMenu", "Playing", "Highscore", "OutOfMoves", "GameOver", "PreFailed", "Pause",
    "WinProccess", "WinBanner", "WinMenu", "WaitForPopup", "WaitAfterClose", "BlockedGame", "Tutorial",
    "PrePlayBanner", "WaitForTarget2",
};
// clang-format on

struct Audience {
    Listeners<GameState> status;
    Listeners<> map, game;
};

}  // namespace

Listeners<GameState>& GameEvent::OnStatus() {
    return Shared<Audience>().status;
}

Listeners<>& GameEvent::OnMapState() {
    return Shared<Audience>().map;
}

Listeners<>& GameEvent::OnEnterGame() {
    return Shared<Audience>().game;
}

void GameEvent::OnCreate() {
    if (Instance()) return object().Destroy();
    Instance() = this;
}

void GameEvent::OnSceneLoaded(const std::string& scene) {
    if (Instance().get() != this) return;
    if (scene == "map") {
        SetGameStatus(GameState::Map);
        InitScript::Instance()->CallInMenu();
    } else if (scene == "game") {
        OnEnterGame().Announce();
        InitScript::Instance()->CallInGame();
    }
}

void GameEvent::SetGameStatus(GameState state) {
    const Ref<GameEvent> self = Instance();
    if (!self) return;
    if (state != self->gameStatus) {
        // `Tutorial` comes back as `Playing`, so listeners and the log are told of `Playing`
        // instead.
        state = self->Enter(state);
        // The name is looked up by the state's number, so `kStateNames` must keep the order of
        // `GameState`.
        Log("{}", kStateNames[static_cast<int>(state)]);
        OnStatus().Announce(state);
    }
    // Outside the check above, so it is sent even when the state was already `WaitAfterClose`.
    if (state == GameState::WaitAfterClose) self->object().Send("WaitAfterClose");
    // Stored last: a listener that asks `GameStatus()` during the announcement still gets the
    // state being left.
    self->gameStatus = state;
}

GameState GameEvent::Enter(GameState state) {
    switch (state) {
        case GameState::Map:
            if (Prefs().GetInt("Won") == 1) Prefs().SetInt("Won", 0);
            OnMapState().Announce();
            break;
        case GameState::Tutorial:
            if (Shared<LevelData>().currentLevel == 1) object().Send("ShowTutorial");
            return GameState::Playing;
        case GameState::OutOfMoves: object().Send("StartLose"); break;
        case GameState::GameOver: object().Send("ResetBoosts"); break;
        case GameState::WinProccess:
            object().Send("ResetBoosts");
            if (!winStarted) object().Send("StartWin");
            break;
        default: break;
    }
    return state;
}

}  // namespace playhouse::level_game
