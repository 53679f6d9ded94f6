#pragma once

#include <array>

#include "tests/support/playthrough.h"

namespace playhouse {

/// The way into a game.
struct Door {
    const char* area;
    const char* hubButton;
    const char* splash;
    const char* home;
};

inline constexpr Door kSlushyDoor{"slushy", "Play/Play1", "Splash", "HomeScene"};
inline constexpr Door kTattooDoor{"tattoo", "Play/Play2", "TattooSplash", "TattooHomeScene"};
inline constexpr Door kCottonDoor{"cotton", "Play/Play3", "SplashFlower", "MainScene"};
inline constexpr Door kNailsDoor{"nails", "Play/Play4", "FingerSplash", "FingerMainScene"};
inline constexpr Door kChipsDoor{"chips", "Play/Play5", "Splash_to", "HomeScene_to"};
inline constexpr std::array kDoors{kSlushyDoor, kTattooDoor, kCottonDoor, kNailsDoor, kChipsDoor};

/// The path of something on a popup's panel.
std::string OnPopUp(std::string_view popup, std::string_view name);

/// From the hub to a game's home scene, with its play button ready and any greeting answered.
void EnterGame(Playthrough& player, const Door& door);
/// From a game's home scene back to the hub.
void LeaveGame(Playthrough& player);

}  // namespace playhouse
