#pragma once

#include <optional>
#include <string_view>

namespace playhouse {

enum class Game { Slushy, Chips, Cotton, Tattoo, Nails };

/// "menu" or "menu2" by the stored UI type; nothing for a type that has no hub.
std::optional<std::string_view> HubOfUIType();

/// Whether "menu" or "menu2" is the active scene.
bool InHub();
/// Whether "map" or "game" is.
bool InLevelGame();

/// Destroys those of a game's kept objects that are there, and loads the hub.
void HubReturn(Game game, std::string_view hub = "menu");

}  // namespace playhouse
