/*
 * Runs the app in a desktop window. Each turn of the loop waits for the next frame, passes the
 * waiting SDL events on to the input and the app, and then runs a frame unless the app is paused
 * or quitting. Mouse and touches are both handed on as numbered fingers, with places converted by
 * the window. RunOnDesktop turns an exception into a notice and a failing exit status, and calls
 * Quit either way. UserDataFolder stands apart from the loop and looks for a folder in the user's
 * environment.
 */
#include "platform/window/desktop.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace playhouse {
namespace {

constexpr std::string_view kIcon = "hub/icon";
constexpr int kHighestFrameRate = 60;
/// No real finger has this number.
constexpr long kMouse = -1;
/// While minimised, how long to sleep before looking for an interrupt.
constexpr int kNapMilliseconds = 500;

Vec2 MouseShares(const Window& window, int x, int y) {
    // The half puts the point in the middle of its pixel: in a window 100 wide, pixel 0 gives
    // 0.005 and pixel 99 gives 0.995, never quite 0 or 1.
    return (Vec2(x, y) + 0.5f) / window.size();
}

// A press that begins in the bands beside the screen reaches nothing; a drag that strays there keeps to the
// screen's edge. SDL reports each touch as a mouse too, and may report the mouse as a touch. Those echoes are
// dropped.
void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        const Vec2 shares = MouseShares(window, event.x, event.y);
        if (window.Shows(shares)) Input().FingerDown(kMouse, window.ToScreen(shares));
    } else {
        // Not tested for place, unlike the press, so a button let go beside the screen still lifts
        // the finger.
        Input().FingerUp(kMouse);
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event, const Window& window) {
    // Motion counts only while the left button is held, since a finger that is not down has no
    // place.
    if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
    Input().FingerMove(kMouse, window.ToScreen(MouseShares(window, event.x, event.y)));
}

void OnTouch(const SDL_TouchFingerEvent& event, const Window& window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    const Vec2 place = window.ToScreen({event.x, event.y});
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (window.Shows({event.x, event.y})) Input().FingerDown(event.fingerId, place);
            return;
        case SDL_FINGERMOTION: return Input().FingerMove(event.fingerId, place);
        // OnEvent sends only three types here, so this is the finger lifting.
        default: return Input().FingerUp(event.fingerId);
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    // A held key sends repeated presses, of which only the first counts.
    if (back && !event.repeat) Input().BackKey(event.state == SDL_PRESSED);
}

void OnEvent(const SDL_Event& event, const Window& window, App& app) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window);
        case SDL_MOUSEMOTION: return OnMouseMotion(event.motion, window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnTouch(event.tfinger, window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.SetFocused(false);
            return;
        case SDL_QUIT: app.quitRequested = true; return;
        default: return;
    }
}

int FrameRate() {
    const int wanted = Time().targetFrameRate;
    // A target of 30 gives 30, one of 144 gives 60, and 0 or less means no wish and gives 60.
    return wanted > 0 ? std::min(wanted, kHighestFrameRate) : kHighestFrameRate;
}

void RunFrames(App& app, Window& window) {
    FramePacer pacer;
    while (!app.quitRequested) {
        if (app.paused()) {
            // Given null, SDL leaves the event in its queue for the polling below, so the one that
            // ends the nap is not lost.
            SDL_WaitEventTimeout(nullptr, kNapMilliseconds);
            // A new pacer keeps nothing from before the nap, so the time asleep is not taken for a
            // long frame.
            pacer = {};
        }
        const float seconds = pacer.AwaitFrame(FrameRate());
        // The queue is emptied before the frame, so that the frame sees the newest input.
        for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event, window, app);
        app.SetPaused(window.minimised());
        app.keepScreenAwake && !app.paused() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        // The events just polled may have asked to quit or the window may have been minimised, so
        // the loop's own check is not enough.
        if (!app.paused() && !app.quitRequested) app.Frame(seconds, App::Drawing::Draw);
    }
}

// An unset variable, an empty one and a relative path all count as no answer, and the caller goes
// on to its next choice.
std::optional<std::filesystem::path> AbsolutePath(const char* text) {
    const std::filesystem::path path(text ? text : "");
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

}  // namespace

int RunOnDesktop(App& app) {
    int status = EXIT_SUCCESS;
    try {
        Window& window = Screen().window();
        // Inside the try, so a failure to get the window or load the icon is reported like one in
        // the loop.
        window.SetIcon(Texture::Load(kIcon)->pixels());
        RunFrames(app, window);
    } catch (const std::exception& error) {
        Logs().Notice(error.what());
        status = EXIT_FAILURE;
    }
    app.Quit();
    return status;
}

std::optional<std::filesystem::path> UserDataFolder() {
    constexpr std::string_view kName = "quorvane-playhouse";
    // This variable names the data folder itself, while a home folder needs `.local/share` added.
    if (const auto chosen = AbsolutePath(std::getenv("XDG_DATA_HOME"))) return *chosen / kName;
    auto home = AbsolutePath(std::getenv("HOME"));
    if (!home) {
        // For a process started without a usable HOME, the user database is asked. It may have no
        // entry for the user, and then there is no folder to give.
        const passwd* user = getpwuid(getuid());
        if (user) home = AbsolutePath(user->pw_dir);
    }
    if (!home) return std::nullopt;
    return *home / ".local/share" / kName;
}

}  // namespace playhouse
