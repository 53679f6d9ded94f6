#pragma once

#include "tests/support/doors.h"

namespace playhouse {

/// Plays one game from the hub to its end and back to the hub, whatever has happened in the run before.
void PlayWhole(Playthrough& player, const Door& door);

}  // namespace playhouse
