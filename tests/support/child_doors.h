#pragma once

#include "tests/support/child_finger.h"
#include "tests/support/doors.h"

namespace playhouse {

// The ways into a game and out of it as a child takes them, going by what it sees.

/// From the hub to a game's home scene: the game's door, a greeting answered if one is seen, until the play
/// button is seen.
void EnterAsAChild(Player& player, ChildFinger& finger, const Door& door);
/// From a game's home scene back to the hub, until the child sees the door to the game again.
void LeaveAsAChild(ChildFinger& finger, const Door& door);

}  // namespace playhouse
