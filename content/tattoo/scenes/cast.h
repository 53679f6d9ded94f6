#pragma once

#include <array>
#include <string_view>

#include "content/common/furniture.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse::tattoo {

/// One of the four people who come for a tattoo. A figure's origin is the middle of its face.
struct Sitter {
    std::string_view name;
    bool man;
    Color skin;
    Color card;
    Vec2 front, back, seated;  ///< The centres of those pictures.

    Sprite Part(std::string_view part) const { return fmt::format("tattoo/models/{}_{}", name, part); }
};

inline constexpr std::array<Sitter, 4> kSitters{{
    {"poppy", false, Rgb(0xFFD3B4), Rgb(0xC4EEFF), {27, -397}, {57, -410}, {0, -409}},
    {"theo", true, Rgb(0xC98A5B), Rgb(0xFFDCEC), {27, -402}, {58, -401}, {0, -420}},
    {"zuri", false, Rgb(0xA56B46), Rgb(0xFFF2B8), {27, -391}, {57, -390}, {0, -406}},
    {"finn", true, Rgb(0xFBC49A), Rgb(0xC8FAE8), {27, -392}, {58, -391}, {0, -409}},
}};

/// "Figure": standing, blinking and waving. Its "Shoulder/Arm" is the hand that waves, at the figure's
/// origin.
Node Standing(Node parent, const Sitter& sitter);

/// For a picture of closed eyes.
Clip Blinking();

/// The buttons that these scenes share, bound to the controller.
void HomeAndMoreGames(const Stage& stage, TattooScreen& screen);

}  // namespace playhouse::tattoo
