#pragma once

#include "tests/support/doors.h"

namespace playhouse {

/// Plays one game from the hub to its end and back to the hub, whatever has happened in the run before.
void PlayWhole(Playthrough& player, const Door& door);

/// The games that a small child's finger plays.
inline constexpr std::array kChildDoors{kSlushyDoor, kNailsDoor, kChipsDoor};

/// Plays one of those as a small child does, from the hub to its end and back to the hub.
void PlayAsAChild(Playthrough& player, const Door& door);

}  // namespace playhouse
