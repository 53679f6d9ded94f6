#pragma once

#include "framework/capture/capture_cotton_stick_img.h"

namespace playhouse {

/// What the make scene hands to the eating scene, beside its two captured pictures.
struct CottonTrimmings {
    Sprite BackgroundSprite, CottonBagSprite, BowSprite, StickSprite;
};

/// The controller of the scene in which the candy is unwrapped and eaten, a bite for each tap.
class GamepalyEatCotton : public Component {
public:
    /// Both fill the screen.
    Ref<RawImage> cottonImage, toysImage;
    Ref<Image> ImageBackground, ImageCottonBag, ImageBow, ImageStick;
    TextureRef BiteTex;
    Ref<Object> ButtonTapToEat;
    Ref<Animator> animCottonWrapping;
    Ref<Object> EndMenu;
    Ref<ParticleSystem> crumbs;
    /// Points at what is left when the player hesitates: the last crumbs are easily overlooked.
    Ref<Object> hint;

    void ButtonTapToEatClicked();
    void ButtonReplayClicked();
    void ButtonHomeClicked() { Leave("MainScene"); }

protected:
    void OnStart() override { StartRoutine(Arrive()); }
    void OnFrame() override;

private:
    Routine Arrive();
    Routine CreateTexture();
    Routine Unwrap();
    Routine TestEnd();
    void AwaitBite();
    void Leave(const std::string& scene);
    Vec2 candyCorner() const { return photographs_.cottonStickFinished.area.min; }

    CottonPictures photographs_;
    TextureRef texCopy;  ///< The eating mask, over the candy's photograph.
    int activePixelsCount = 0;
    bool bEnableEat = false;
};

}  // namespace playhouse
