#pragma once

#include "content/common/furniture.h"

namespace playhouse::chips {

/// The button at the top left of every play scene, the home, sound and more-games buttons that fold out under
/// it, and their popups.
void SettingsPanel(const Stage& stage);

}  // namespace playhouse::chips
