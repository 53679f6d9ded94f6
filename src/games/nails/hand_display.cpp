/*
 * Paints the state kept in Salon() onto the scene's images: skin, nail shapes, nail textures,
 * decorations, rings and bracelet. Nothing here changes that state. Each step reads it afresh and
 * overwrites what was shown, so a subclass can alter the salon and then repeat just the matching
 * step.
 */
#include "games/nails/hand_display.h"

namespace playhouse {
namespace {

void Wear(Image& image, const Sprite& jewel) {
    image.sprite = jewel;
    // An empty sprite switches the image off, which is how a bare finger or wrist is shown.
    image.SetEnabled(static_cast<bool>(jewel));
}

}  // namespace

void HandDisplay::OnStart() {
    handImageHolder->sprite = handSprites.at(Salon().currentSkin);
    SetNailShape();
    SetNailTextures();
    InstantiateAllDecos();
    SetSavedRings();
    ShowBracelet();
}

void HandDisplay::SetNailShape() {
    shapeShown_ = Salon().currentNailShape;
    for (const Ref<Image>& mask : nailShapeMaskHolders)
        mask->sprite = nailShapeSprites.content.at(shapeShown_);
}

void HandDisplay::SetNailTextures() {
    for (int finger = 0; finger < kFingers; ++finger) {
        const TextureRef& painted = Salon().nailTextures[finger];
        // A nail with no texture of its own falls back to the default picture.
        nailImageHolders[finger]->texture = painted ? painted : defaultNailSprite.texture();
    }
}

void HandDisplay::InstantiateAllDecos() {
    for (int finger = 0; finger < kFingers; ++finger)
        ShowReplicas(*decosHolders[finger], Salon().nailDecoDataPerFinger[finger]);
}

void HandDisplay::SetSavedRings() {
    for (int finger = 0; finger < kFingers; ++finger)
        Wear(*ringsImageHoolders[finger], Salon().savedRings[finger]);
}

void HandDisplay::ShowBracelet() {
    Wear(*braceletImageHolder, Salon().currentBracelet);
}

void HandDisplay::ShowReplicas(Object& holder, const std::vector<OrnamentData>& records) {
    for (const Ref<Object>& replica : holder.children()) replica->DestroyNow();
    for (const OrnamentData& record : records) record.PlaceAs(Node(holder).Picture("Replica", record.sprite));
}

}  // namespace playhouse
