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

/// The hub that every way back from a game leads to: the stored UI type's, or "menu" for a type without one.
std::string_view HubToReturnTo();

/// Destroys those of a game's kept objects that are there, and loads the hub of the stored UI type.
void HubReturn(Game game);

}  // namespace playhouse
