#pragma once

#include <array>

#include "games/slushy/slushy_flavors_slider.h"

namespace playhouse::slushy {

/// Strawberry, orange, watermelon, blueberry, pineapple, plum, kiwi, banana, apple and dragon fruit.
inline constexpr std::array<Color, GameData::kFlavorCount> kFlavorColors{
    Rgb(0xFF4F8B), Rgb(0xFF9420), Rgb(0xFF4A4A), Rgb(0x3C96F5), Rgb(0xFFD21F),
    Rgb(0x9A5CEE), Rgb(0x6BD133), Rgb(0xFFE9A0), Rgb(0x4FDDB0), Rgb(0xE94FE0)};

/// Of the middle container.
inline constexpr Vec2 kStripPlace{0, 316};
inline constexpr Vec2 kHandleOffset{0, -238};

/// The moments of a container's refill, in seconds.
inline constexpr float kRefillPourBegins = 1.1f;
inline constexpr float kRefillPourEnds = 3.1f;
inline constexpr float kRefillSeconds = 4;

/// "FlavorsHolder", with its ten containers. `pouring` plays along with the refill of any of them.
SlushyFlavorsSlider& FlavorStrip(Node parent, const Clip& pouring);

}  // namespace playhouse::slushy
