#pragma once

namespace playhouse {

/// Gives the running app the potato chips game.
void AddChipsScenes();

}  // namespace playhouse
