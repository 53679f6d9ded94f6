#pragma once

#include "platform/render/sprite.h"

namespace playhouse {

/// What a graphic draws with. It already knows the camera, the masks and the fading of the groups above.
class DrawList {
public:
    /// Stretches a sprite over `rect`, which `toWorld` places. An empty sprite fills it with the tint.
    void Draw(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color tint);
};

}  // namespace playhouse
