/*
 * Sets and clears a game's pause and tells the subscribed components. The routines poll the shared
 * flag, so a pause holds a routine only where it awaits one of them.
 */
#include "framework/game/global_variables_to.h"

namespace playhouse {

void PauseEvent::Unsubscribe(const Component& owner) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first.get() == &owner; });
}

void PauseEvent::Raise() const {
    // Goes through a copy, so a handler may subscribe or unsubscribe without upsetting the loop.
    for (const auto& [owner, handler] : std::vector(handlers_)) {
        if (owner) handler();
    }
}

void GlobalVariables_to::PauseGame(PauseSource) {
    bPauseUI = true;
    // Pausing again while paused does not call the handlers a second time.
    if (!std::exchange(bPauseGame, true)) OnPauseGame.Raise();
}

void GlobalVariables_to::UnpauseGame(PauseSource) {
    bPauseGame = bPauseUI = false;
    OnUIContinueGame.Raise();
}

Routine PauseCheckpoint() {
    while (Shared<GlobalVariables_to>().bPauseGame) co_await EndOfFrame();
}

Routine WaitForSecondsWithPause(float waitInterval) {
    for (float elapsedTime = 0; elapsedTime < waitInterval;) {
        co_await NextFrame();
        if (!Shared<GlobalVariables_to>().bPauseGame) elapsedTime += Time().delta();
    }
}

}  // namespace playhouse
