#pragma once

#include "content/chips/scenes/props.h"
#include "games/chips/machines/chips_machine_scene.h"

namespace playhouse::chips {

/// What the spice machine and the packing machine share: the face, gears, lamps and belt, the eight buttons
/// from a sheet, the bubble and the hand. Returns "Machine", for the caller to fill and to animate.
Node Machine(const Stage& stage, ChipsMachineScene& scene, std::string_view buttonSheet);

/// Moves a nozzle along the rail: it is over each of the places in turn, from `first` seconds on, every
/// `period`, and is back in the middle afterwards.
Clip Visits(const std::vector<Node>& places, float first, float period);

/// The belt carries "Goods" off to the right at `leave` seconds, and in again from the left at `come`. Each
/// trip takes `kBeltSeconds`.
Clip BeltChange(float leave, float come);
inline constexpr float kBeltSeconds = 0.8f;

}  // namespace playhouse::chips
