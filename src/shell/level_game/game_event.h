#pragma once

#include "platform/platform.h"

/// What is left of the level game that the hub grew from. Its scenes, "map" and "game", are not in the app.
namespace playhouse::level_game {

// clang-format off
enum class GameState {
    Menu, Loading, Map, PlayMenu, Playing, Highscore, OutOfMoves, GameOver, PreFailed, Pause, WinProccess,
    WinBanner, WinMenu, WaitForPopup, WaitAfterClose, BlockedGame, Tutorial, PrePlayBanner, WaitForTarget2,
};
// clang-format on

/// Calls that components have asked for. They end with their component.
template <typename... Args>
class Listeners {
public:
    void Add(Component& owner, std::function<void(Args...)> call) {
        calls_.emplace_back(owner, std::move(call));
    }
    void Remove(const Component& owner) {
        std::erase_if(calls_, [&](const auto& entry) { return entry.first.get() == &owner; });
    }
    void Announce(Args... args) const {
        for (const auto& [owner, call] : std::vector(calls_)) {
            if (owner) call(args...);
        }
    }

private:
    std::vector<std::pair<Ref<Component>, std::function<void(Args...)>>> calls_;
};

/// Holds the level game's state and announces its changes. What a level does about them is asked of this
/// object's other components: "ShowTutorial", "ResetBoosts", "StartWin", "StartLose" and "WaitAfterClose".
class GameEvent : public Component {
public:
    static Ref<GameEvent>& Instance() { return InstanceOf<GameEvent>(); }
    static Listeners<GameState>& OnStatus();
    static Listeners<>& OnMapState();
    static Listeners<>& OnEnterGame();

    /// In a scene with no `GameEvent`, it is `Menu` and stays so.
    static GameState GameStatus() { return Instance() ? Instance()->gameStatus : GameState::Menu; }
    static void SetGameStatus(GameState state);

    bool winStarted = false;

protected:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene) override;

private:
    /// Returns the state that it leads to.
    GameState Enter(GameState state);

    GameState gameStatus = GameState::Menu;
};

}  // namespace playhouse::level_game
