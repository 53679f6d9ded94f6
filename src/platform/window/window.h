#pragma once

#include <SDL.h>

#include <memory>

#include "platform/core/math.h"
#include "platform/render/pixels.h"

namespace playhouse {

/// The window, or its unseen stand-in, with a current OpenGL ES 3 context.
class Window {
public:
    /// Throws, with a line for the user, when there is no display or no such context.
    explicit Window(bool onDesktop);

    /// Where the screen is shown, in the window's own pixels: as large as fits, and centred.
    Rect viewport() const;
    /// In the desktop's units, which mouse events use.
    Vec2 size() const;
    /// The screen pixel at, or nearest to, a place given as shares of the window from its top-left corner.
    Vec2 ToScreen(Vec2 shares) const;
    /// Whether that place is on the screen rather than in the bands beside it, where nothing may be pressed.
    bool Shows(Vec2 shares) const;
    /// The drawable size, in the window's own pixels.
    Vec2 sizeInPixels() const;
    bool minimised() const;
    /// As the desktop does when the player minimises it.
    void Hide();

    void SetIcon(const Pixels& icon);
    void Present();

private:
    struct Video {
        explicit Video(bool onDesktop);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace playhouse
