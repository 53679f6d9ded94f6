#pragma once

#include "platform/platform.h"

namespace playhouse {

// The popups with which a home scene may greet the player.

void DailyRewardPopUp(Node popUps);
void RatePopUp(Node popUps);

}  // namespace playhouse
