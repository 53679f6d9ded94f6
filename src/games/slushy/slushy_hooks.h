#pragma once

namespace playhouse {

/// Tells the shell how to prepare the slushy game's stored lists, and what its rewarded videos unlock.
void AddSlushyHooks();

}  // namespace playhouse
