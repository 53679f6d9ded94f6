/*
 * Restores saved tattoos at the start and limits where they may lie by the opacity of a mask
 * picture; selecting one hides the ring previews.
 */
#include "games/nails/tattoo_controll.h"

#include "games/nails/hand_scene_manager.h"

namespace playhouse {

void TattooControll::OnStart() {
    maskTexture = targetMask->sprite.ReadPixels();
    targetMask->object().Add<RayTarget>();
    InstantiateSavedTattooData();
}

void TattooControll::OnSelectionChanged() {
    if (selected()) Find<HandSceneManager>()->HideRingPreviews();
}

bool TattooControll::IsRaycastInsideMask(Vec2 screenPoint) const {
    const std::optional<RayHit> hit = Physics().Raycast(screenPoint);
    if (!hit || &hit->target->object() != &targetMask->object()) return false;
    // A uv of (0.5, 0.25) on a 200 by 100 mask reads pixel (100, 25).
    const glm::ivec2 pixel = hit->uv * Vec2(maskTexture.width(), maskTexture.height());
    return maskTexture.Contains(pixel.x, pixel.y) && maskTexture.At(pixel.x, pixel.y).a > 127;
}

}  // namespace playhouse
