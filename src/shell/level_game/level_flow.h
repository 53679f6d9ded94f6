#pragma once

#include "platform/platform.h"

namespace playhouse::level_game {

/// Lets a player who has run out of moves go on, and hides the banner that offered it.
void GrantExtraMoves(Object& banner);

// The back key closes the menu on top; with none, it pauses the level or leaves the map.
void BackInGame();
void BackOnMap();

}  // namespace playhouse::level_game
