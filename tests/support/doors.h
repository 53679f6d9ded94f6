#pragma once

#include <array>
#include <span>

#include "tests/support/playthrough.h"

namespace playhouse {

/// The way into a game, and what lies behind it.
struct Door {
    const char* area;
    const char* hubButton;
    const char* splash;
    const char* home;
    /// The scenes after its home scene.
    std::span<const char* const> scenes;
};

inline constexpr const char* kSlushyScenes[] = {
    "CupDecoration", "SelectFlavor", "SlushDecoration", "DrinkSlush", "MakeIce", "CutFruit", "MixSlush"};
inline constexpr const char* kTattooScenes[] = {"SelectModel", "Hospital", "Select Place", "TattooSalon",
                                                "TattooPicture"};
inline constexpr const char* kCottonScenes[] = {"Gameplay", "Gameplay2"};
inline constexpr const char* kNailsScenes[] = {"GameplayHand", "GameplayFinger", "GameplayFinal"};
inline constexpr const char* kChipsScenes[] = {"Garden",    "PeelPotato",     "CutPotato",   "FryChips",
                                               "AddSpices", "PackingMachine", "ShelvesScene"};

inline constexpr Door kSlushyDoor{"slushy", "Play/Play1", "Splash", "HomeScene", kSlushyScenes};
inline constexpr Door kTattooDoor{"tattoo", "Play/Play2", "TattooSplash", "TattooHomeScene", kTattooScenes};
inline constexpr Door kCottonDoor{"cotton", "Play/Play3", "SplashFlower", "MainScene", kCottonScenes};
inline constexpr Door kNailsDoor{"nails", "Play/Play4", "FingerSplash", "FingerMainScene", kNailsScenes};
inline constexpr Door kChipsDoor{"chips", "Play/Play5", "Splash_to", "HomeScene_to", kChipsScenes};
inline constexpr std::array kDoors{kSlushyDoor, kTattooDoor, kCottonDoor, kNailsDoor, kChipsDoor};

/// The path of something on a popup's panel.
std::string OnPopUp(std::string_view popup, std::string_view name);

/// From the hub to a game's home scene, with its play button ready and any greeting answered.
void EnterGame(Playthrough& player, const Door& door);
/// From a game's home scene back to the hub.
void LeaveGame(Playthrough& player);

}  // namespace playhouse
