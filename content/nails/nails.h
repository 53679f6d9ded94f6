#pragma once

namespace playhouse {

/// Gives the running app the nail salon game.
void AddNailsScenes();

}  // namespace playhouse
