#pragma once

namespace playhouse {

/// Gives the running app the cotton candy game.
void AddCottonScenes();

}  // namespace playhouse
