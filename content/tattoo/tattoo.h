#pragma once

namespace playhouse {

/// Gives the running app the tattoo salon game.
void AddTattooScenes();

}  // namespace playhouse
