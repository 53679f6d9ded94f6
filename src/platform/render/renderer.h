#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/pixels.h"
#include "platform/ui/canvas_drawing.h"

namespace playhouse {

class Device;
class Window;

/// Draws the canvases, for the window, for captures and for tests alike. Opens its window, or its off-screen
/// context, when first asked to draw.
class Renderer {
public:
    explicit Renderer(bool onDesktop);
    ~Renderer();

    /// Draws the main camera's view and shows it; off screen, draws it to completion.
    void DrawScreen();
    /// The main camera's view, opaque, at the logical size.
    Pixels Screenshot();
    /// `area`, in screen pixels, of the view of a camera at `centre`, with true alpha.
    Pixels Capture(Vec2 centre, Rect area);

    struct Drawn {
        Pixels pixels;
        Rect area;  ///< In whole screen pixels, with even corners; empty when nothing is drawn.
    };
    /// The same, of the whole screen, but only of the part on which anything is drawn, widened by `margin`
    /// pixels. Making and reading back a screenful costs many frames' time; a photograph is mostly clear.
    Drawn CaptureDrawn(Vec2 centre, float margin);

    /// What some graphics add to the main camera's view, where they are drawn: the view as it is and without
    /// them, both opaque, and them alone on nothing, with true alpha. The three are drawn from one frame, so
    /// their differences are those graphics' own; the game goes on as if no look was taken.
    struct Apart {
        Rect area;  ///< In whole screen pixels; empty when those graphics draw nothing on the screen.
        Pixels with, without, alone;
    };
    Apart LookApart(const GraphicTest& part);

    /// Opens it if need be. Throws when there is no display, or no OpenGL ES 3.
    Window& window();

private:
    Device& device();

    bool onDesktop_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Device> device_;
};

Renderer& Screen();

}  // namespace playhouse
