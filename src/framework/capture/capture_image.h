#pragma once

#include <string>

#include "platform/platform.h"

namespace playhouse {

/// Photographs the slushy game's cup and slush. It does so from a copy, which stands off to one side on a
/// canvas of its own, so that nothing else gets into the picture.
class CaptureImage : public Component {
public:
    static Ref<CaptureImage>& Instance() { return InstanceOf<CaptureImage>(); }

    Ref<Camera> camera2;
    /// The part of the copy that is kept. It is centred from side to side.
    Ref<Object> SC_CupImageRect;
    /// The stickers have no copy: their holder visits the copy's mask for the moment of the capture.
    Ref<Object> StickersHolder, StickersHolderMask, SC_StickersHolderMask;

    /// The last whole frame, and where it would be saved.
    TextureRef _Texture;
    std::string _DirectoryName = "Quorvane";
    std::string _PictureName = "Slush";

    Sprite ScreenshotCup();
    TextureRef ScreenshotSlush() const { return camera2->Capture(Crop()); }
    void CaptureScreenForGallery() { _Texture = camera2->Capture(); }
    void btnSaveCick() {}

protected:
    void OnStart() override { Instance() = this; }

private:
    Rect Crop() const;
};

}  // namespace playhouse
