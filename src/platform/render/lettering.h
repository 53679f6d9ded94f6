#pragma once

#include <string>

#include "platform/render/texture.h"

namespace playhouse {

/// Everything that decides how a text looks.
struct Lettering {
    enum class Align { Left, Centre, Right };

    std::string text;
    float fontSize = 0;
    Vec2 box{0};  ///< What it must fit; a side of 0 sets no limit.
    Align align = Align::Centre;
    Color color;
    float outlineWidth = 0;
    Color outlineColor;

    bool operator==(const Lettering&) const = default;
};

/// The picture of a text, and where it goes, from the centre of its box.
struct Typeset {
    TextureRef texture;
    Rect place;
};

}  // namespace playhouse
