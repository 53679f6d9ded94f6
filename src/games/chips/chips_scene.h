#pragma once

#include <string>

#include "framework/framework.h"
#include "framework/game/global_variables_to.h"

namespace playhouse {

// What the controllers of the chips game's seven scenes have in common.

/// What one scene leaves for the next. None of it is stored.
struct GameData_to {
    int potatoesCollected = 0;
};

inline int& PotatoesCollected() {
    return Shared<GameData_to>().potatoesCollected;
}

/// How long the curtain takes to open.
inline constexpr float kChipsCurtainSeconds = 1;

/// Blocks taps, hides the way on, and sees to it that no running sound outlives the scene.
void BeginChipsScene(Object& nextButton);
/// The answer to a button that leads to another scene.
void LeaveChipsScene(const std::string& nextScene);

/// Waits that long of the time in which the game is not paused, so that a pause holds the wait where it was.
Routine SecondsAndPause(float seconds);

void ShowChipsHint(int phase);
/// Moves the first start marker onto something beforehand.
void ShowChipsHintAt(const Object& start, int phase);
/// Moves a start marker onto something, for every hint that starts there from now on.
void AimChipsHint(int marker, const Object& start);
void StopChipsHint();
/// While the player holds something, no hand is drawn over it.
void HoldChipsHint(bool held);

}  // namespace playhouse
