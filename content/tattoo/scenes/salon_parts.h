#pragma once

#include "content/common/furniture.h"
#include "games/tattoo/salon_guide.h"

namespace playhouse::tattoo {

// The pieces of "TattooSalon", from the back to the front. Each hands itself to the controller.

void CloseUps(Node canvas, TattooSalonGameplay& salon);
void StencilOnSkin(Node canvas, TattooSalonGameplay& salon);
void Machine(Node canvas, TattooSalonGameplay& salon, SalonGuide& guide);
void StencilTray(Node menus, TattooSalonGameplay& salon, SalonGuide& guide);
void InkTray(Node menus, TattooSalonGameplay& salon);
void ToolTray(Node menus, TattooSalonGameplay& salon, SalonGuide& guide);

/// A tray that is in view while its bool "bShow" holds.
Node SlidingTray(Node menus, std::string name);

}  // namespace playhouse::tattoo
