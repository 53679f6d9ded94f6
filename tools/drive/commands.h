#pragma once

#include <iosfwd>

#include "tools/drive/player.h"

namespace playhouse {

/// Carries out the driver's commands, one a line, and prints what they ask for as it goes. A command that
/// fails is reported on `errors`, and the next is tried. Returns whether all succeeded.
bool RunCommands(Player& player, std::istream& commands, std::ostream& out, std::ostream& errors);

}  // namespace playhouse
