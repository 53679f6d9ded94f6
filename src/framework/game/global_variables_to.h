#pragma once

#include <functional>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

enum class PauseSource { UI };

/// Handlers, each belonging to a component and silent once that is gone.
class PauseEvent {
public:
    void Subscribe(Component& owner, std::function<void()> handler) {
        handlers_.emplace_back(owner, std::move(handler));
    }
    void Unsubscribe(const Component& owner);
    void Raise() const;

private:
    std::vector<std::pair<Ref<Component>, std::function<void()>>> handlers_;
};

/// The chips game's pause, `Shared<GlobalVariables_to>()`. It leaves the time scale alone: per-frame work
/// tests `bPauseGame`, and routines hold at their checkpoints.
struct GlobalVariables_to {
    bool bPauseGame = false;
    bool bPauseUI = false;
    PauseEvent OnPauseGame;
    PauseEvent OnUIContinueGame;
    PauseEvent OnFLContinueGame;

    void PauseGame(PauseSource pauseSource);
    void UnpauseGame(PauseSource pauseSource);
    bool IsGamePaused() { return bPauseGame = bPauseUI; }
    void ClearAllPauseEvents() { OnPauseGame = OnUIContinueGame = OnFLContinueGame = {}; }
};

/// Goes straight on, unless the chips game is paused.
Routine PauseCheckpoint();
/// Counts game time only while the chips game is not paused.
Routine WaitForSecondsWithPause(float waitInterval);

}  // namespace playhouse
