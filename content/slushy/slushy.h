#pragma once

namespace playhouse {

/// Gives the running app the slushy game.
void AddSlushyScenes();

}  // namespace playhouse
