#pragma once

#include "games/nails/figer_global_variables.h"

namespace playhouse {

/// Shows the decorated hand as the salon has it: what the hand scene and the final scene share.
class HandDisplay : public Component {
public:
    template <typename T>
    using PerFinger = std::array<Ref<T>, kFingers>;

    std::vector<Sprite> handSprites;
    Ref<Image> handImageHolder;
    Sprite defaultNailSprite;
    ContentDataAsset nailShapeSprites;
    PerFinger<RawImage> nailImageHolders;
    PerFinger<Image> nailShapeMaskHolders;
    /// Scaled so that the units of the finger scene fit the small nails.
    PerFinger<Object> decosHolders;
    PerFinger<Image> ringsImageHoolders;
    Ref<Image> braceletImageHolder;

    int shapeShown() const { return shapeShown_; }

protected:
    void OnStart() override;

    void SetNailShape();
    void SetNailTextures();
    void InstantiateAllDecos();
    void SetSavedRings();
    void ShowBracelet();
    /// Plain pictures of them, in place of what the holder had.
    static void ShowReplicas(Object& holder, const std::vector<OrnamentData>& records);

private:
    int shapeShown_ = 0;
};

}  // namespace playhouse
