#pragma once

#include "platform/platform.h"

namespace playhouse::hub {

void Boot(Node scene);
/// The games in the windows of a playhouse.
void Playhouse(Node scene);
/// The same games as the gondolas of a Ferris wheel, at dusk.
void FerrisWheel(Node scene);

}  // namespace playhouse::hub
