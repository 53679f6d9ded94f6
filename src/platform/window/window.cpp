/*
 * Sets up SDL video, a window and an OpenGL ES 3 context, and converts between shares of the
 * window, drawable pixels and the app's fixed-size screen. The members are built in the order
 * video, window, context, and are destroyed in reverse, so each outlives what depends on it. The
 * drawable size feeds the viewport, and both pointer conversions rest on that viewport, so input
 * lands where the picture is drawn.
 */
#include "platform/window/window.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <glm/common.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/surface.h"

namespace playhouse {
namespace {

constexpr const char* kTitle = "Quorvane Playhouse";
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestWindow{160, 280};

/// Mesa keeps memory in its globals, which would leak each time that it is unloaded with a window.
void KeepDriverLoaded() {
    // The paths are gathered first, so that dlopen is not called from inside the walk over the
    // loader's list. The callback returns 0 because any other value would end the walk early.
    std::vector<std::string> libraries;
    const auto list = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &libraries);
    for (const std::string& path : libraries) {
        const bool driver = path.ends_with("_dri.so") || path.find("_mesa.so") != std::string::npos;
        // RTLD_NOLOAD brings in nothing new: it only finds a library already in the process, and
        // RTLD_NODELETE then keeps it there after its last user closes it.
        if (driver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} cannot start: {}", kTitle, what));
}

// The smaller ratio wins, so both sides fit: room for 2 times the width but 1.5 times the height
// gives 1.5.
float ScaleToFit(Vec2 room) {
    return std::min(room.x / kScreenSize.x, room.y / kScreenSize.y);
}

// Shrinks the screen to fit the first display but never enlarges it: a ratio of 1.3 is cut to 1.
// If the display's bounds can't be read, half size is used.
Vec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize / 2.f;
    return glm::round(kScreenSize * std::min(1.f, ScaleToFit(Vec2(desktop.w, desktop.h) * kShareOfDesktop)));
}

}  // namespace

Window::Video::Video(bool onDesktop) {
    if (onDesktop) {
        // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides
        // this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    } else {
        // Override priority beats the environment variable, which a plain SDL_SetHint would give
        // way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // SDL turns an interrupt into an event, and only the desktop's loop reads those.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDesktop ? "0" : "1");
    // Through EGL a missing driver is an error that can be reported; through GLX it ends the program.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Cleared whether or not the start succeeded. Otherwise the override above would outlast this
    // object and block the desktop's plain hint in a later one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("there is no display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The attributes must be set before the window and context are made, since SDL reads them then. A
// throw from here still destroys the members already built.
Window::Window(bool onDesktop) : video_(onDesktop) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = onDesktop ? SizeForDesktop() : kScreenSize;
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window no context is tried, so this one check covers both failures.
    if (!context_) Fail(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    KeepDriverLoaded();
    if (!onDesktop) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Nothing is typed, so no keyboard should come up on a touch screen.
}

// At least 1 by 1, so that the scale and the viewport never come out as zero and ToScreen can
// divide by them.
Vec2 Window::sizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::viewport() const {
    const Vec2 room = sizeInPixels();
    const Vec2 shown = glm::max(glm::round(kScreenSize * ScaleToFit(room)), 1.f);
    // Rounding down keeps the corner on a whole pixel: 101 spare pixels leave 50 before the screen
    // and 51 after.
    const Vec2 corner = glm::floor((room - shown) / 2.f);
    return {corner, corner + shown};
}

Vec2 Window::ToScreen(Vec2 shares) const {
    // Shares run down from the top but the viewport runs up from the bottom, so y is flipped:
    // (0.5, 0.25) in an 800 by 1000 drawable is pixel (400, 750).
    const Vec2 pixel = Vec2(shares.x, 1 - shares.y) * sizeInPixels();
    const Rect shown = viewport();
    return glm::clamp((pixel - shown.min) / shown.size(), 0.f, 1.f) * kScreenSize;
}

bool Window::Shows(Vec2 shares) const {
    return viewport().Contains(Vec2(shares.x, 1 - shares.y) * sizeInPixels());
}

// A hidden window counts too, so this is also true after Hide.
bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Hide() {
    SDL_HideWindow(window_.get());
}

void Window::SetIcon(const Pixels& icon) {
    SDL_SetWindowIcon(window_.get(), ToSurface(icon).get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace playhouse
