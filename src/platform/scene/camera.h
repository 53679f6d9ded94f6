#pragma once

#include <string_view>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace playhouse {

/// A photograph of part of the screen, and where on the screen it belongs.
struct Snapshot {
    TextureRef picture;  ///< Empty when nothing was seen.
    Rect area;           ///< In whole screen pixels.
};

/// Sees one screenful of the world, centred on its object.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws what the camera sees, off screen and on nothing, so that the picture has true alpha. `area` is
    /// in whole screen pixels; whatever of it lies off the screen is clear.
    TextureRef Capture(Rect area = {{0, 0}, kScreenSize}) const;
    /// The whole screen's capture, cut down to what is not clear and a clear border, which takes a fraction
    /// of the memory where little is seen. The area's corners fall on even pixels, so that a copy at half
    /// the size lines up with the screen as the whole would.
    Snapshot CaptureInk() const;
};

/// The camera whose view is on screen: the one tagged `kMainTag`. Its object carries the scene's controller.
Ref<Camera> MainCamera();

/// Through the main camera, or one at the origin when there is none.
Vec2 ScreenToWorld(Vec2 pixel);
Vec2 WorldToScreen(Vec2 point);

/// Sends a named message to the main camera's object.
void SceneMessage(std::string_view name, const Argument& argument = {},
                  Receiver receiver = Receiver::Optional);

}  // namespace playhouse
