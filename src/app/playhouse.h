#pragma once

namespace playhouse {

/// Gives the running app the scenes of the hub and the five games, and asks for the boot screen.
void OpenPlayhouse();

}  // namespace playhouse
