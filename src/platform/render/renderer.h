#pragma once

#include "platform/core/math.h"
#include "platform/render/pixels.h"

namespace playhouse {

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
};

Renderer& Screen();

}  // namespace playhouse
