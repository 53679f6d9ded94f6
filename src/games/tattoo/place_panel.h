#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The framed picture of one body place, on which its finished tattoo is shown.
struct PlacePanel {
    Ref<Animator> panel;  ///< With the state "selected".
    Ref<Image> picture;
    Ref<Image> frame;
    Ref<RawImage> tattoo;
    Ref<Object> doneMark;
};

/// Shows a finished tattoo as it was drawn.
inline void ShowTattoo(RawImage& image, TextureRef picture, Vec2 scale, float degrees) {
    image.texture = std::move(picture);
    image.object().scale = scale;
    image.object().rotation = degrees;
}

}  // namespace playhouse
