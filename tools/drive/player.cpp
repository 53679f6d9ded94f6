/*
 * Drives the app frame by frame: gestures, waits and key presses feed the input and then call
 * `Frame`, which moves the virtual clock. `Launch` has to come first, since most of the others use
 * the app without checking for it. The finger's last position is shared between `Down` and `Move`,
 * so a stroke continues from where the previous one ended. Calls from the app to its host and
 * logged faults pile up until they are taken.
 */
#include "tools/drive/player.h"

#include "app/playhouse.h"
#include "platform/render/renderer.h"
#include "platform/store/files.h"

namespace playhouse {
namespace {

constexpr long kFinger = 0;
constexpr int kFramesPerSecond = 60;
constexpr float kTapSeconds = 0.05f;
constexpr float kCatchUpSeconds = 0.4f;

int FramesIn(float seconds) {
    // Rounds to the nearest frame: 0.05 seconds make 3 frames, and 0.008 seconds make none.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

Vec2 CentreOnScreen(const Object& object) {
    return WorldToScreen(object.toWorld() * object.rect().centre());
}

void CollectActive(const Object& parent, std::vector<Ref<Object>>& found) {
    for (const auto& child : parent.childList()) {
        // An inactive object hides its whole branch, even children that are active themselves.
        if (!child->activeSelf()) continue;
        found.emplace_back(*child);
        CollectActive(*child, found);
    }
}

}  // namespace

// Fixes the centre as it is now; a spot made from a path is looked up afresh at each call of
// `pixel`.
Spot::Spot(const Object& object) : where_(CentreOnScreen(object)) {}

Vec2 Spot::pixel() const {
    const auto* path = std::get_if<std::string>(&where_);
    if (!path) return std::get<Vec2>(where_);
    const Ref<Object> object = Find(*path);
    if (!object)
        throw std::runtime_error(fmt::format("No active object \"{}\" in {}", *path, Scenes().active()));
    return CentreOnScreen(*object);
}

bool IsTouchable(const Object& object) {
    const Vec2 centre = CentreOnScreen(object);
    return Rect{{0, 0}, kScreenSize}.Contains(centre) && Pointers().Reaches(centre, object);
}

std::vector<Ref<Object>> ActiveObjects() {
    std::vector<Ref<Object>> found;
    CollectActive(Objects().root(), found);
    return found;
}

void Player::Launch() {
    Quit();
    // The clock is passed as a function that reads `now` at each call, so the app sees the time
    // move on.
    const AppSettings settings{options.dataFolder, seed, [this] { return now; }, log};
    app_ = std::make_unique<App>(settings, static_cast<HostActivity&>(*this));
    OpenPlayhouse();
    Frame();
}

void Player::Quit() {
    if (!app_) return;
    app_->Quit();
    // Must come before the reset, because `TakeFaults` reads the log only while the app exists.
    // Putting the result back keeps it for whoever asks later.
    faults_ = TakeFaults();
    app_.reset();
}

void Player::Frame(App::Drawing drawing) {
    // Sixty frames make one second of the calendar clock, which runs on even while the app is
    // paused.
    if (++framesIntoSecond_ == kFramesPerSecond) {
        framesIntoSecond_ = 0;
        now += std::chrono::seconds(1);
    }
    if (!app_->paused()) app_->Frame(kFrameSeconds, drawing);
}

void Player::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

void Player::Draw(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame(App::Drawing::Draw);
}

void Player::Until(std::string_view scene) {
    Until(fmt::format("the scene {}", scene), [scene] { return Scenes().active() == scene; });
}

void Player::Until(std::string_view what, const std::function<bool()>& holds, float patience) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame. The default patience of 30 seconds allows 1,800 frames.
    for (int left = FramesIn(patience); !holds(); --left) {
        if (left == 0)
            throw std::runtime_error(fmt::format("Waited in vain in {} for {}", Scenes().active(), what));
        Frame();
    }
}

void Player::UntilTouchable(const std::string& path) {
    Until(fmt::format("\"{}\" to be touchable", path), [&] {
        const Ref<Object> object = Find(path);
        return object && IsTouchable(*object);
    });
}

void Player::Load(std::string_view scene) {
    Scenes().Load(scene);
    Frame();
}

void Player::Down(const Spot& spot) {
    // A missing object throws here, before the finger touches down.
    finger_ = spot.pixel();
    Input().FingerDown(kFinger, finger_);
    Frame();
}

void Player::Move(float seconds, const Spot& spot) {
    // The target is looked up once, so an object that moves during the stroke is not followed.
    const Vec2 from = finger_, to = spot.pixel();
    // Even a stroke of no duration takes one frame, in which the finger jumps to its end.
    const int frames = std::max(1, FramesIn(seconds));
    // At 20 moves a second this gives one move every 3 frames. Rates above 60 cannot give more
    // than one a frame.
    const int framesPerMove = movesPerSecond > 0 ? std::max(1, FramesIn(1 / movesPerSecond)) : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames and a move every 3, the finger moves at frames 3, 6, 9 and 10.
        if (frame % framesPerMove == 0 || frame == frames) {
            finger_ = Lerp(from, to, static_cast<float>(frame) / frames);
            Input().FingerMove(kFinger, finger_);
        }
        Frame();
    }
}

void Player::Up() {
    Input().FingerUp(kFinger);
    Frame();
}

void Player::Tap(const Spot& spot) {
    Down(spot);
    Wait(kTapSeconds);
    Up();
    Frame();
}

void Player::Press(const std::string& path) {
    UntilTouchable(path);
    Wait(lookBeforePress);
    // The path is looked up again, so the tap lands where the object is after the wait.
    Tap(path);
}

void Player::Drag(const Spot& from, const Spot& to, float seconds) {
    Down(from);
    Move(seconds, to);
    Wait(kCatchUpSeconds);
    Up();
}

void Player::Back() {
    // Press and release get a frame each, so the app sees the key held before it is let go.
    for (const bool down : {true, false}) {
        Input().BackKey(down);
        Frame();
    }
}

void Player::Focus(bool focused) {
    app_->SetFocused(focused);
    Frame();
}

void Player::Pause(bool paused) {
    app_->SetPaused(paused);
    Frame();
}

void Player::Answer(std::string method, std::string text) {
    // Worked out before `method` is moved from on the next line.
    const bool aboutSaving = method == "SaveImage" || method == "WaitAndShowFailure";
    app_->Answer(std::move(method), std::move(text), aboutSaving ? "DialogSavePictureManager" : "");
    Frame();
}

void Player::Call(std::string_view method, const std::vector<Argument>& arguments) {
    // A method called with 3 and "a" is recorded as its name followed by " 3 a".
    std::string& line = requests_.emplace_back(method);
    for (const Argument& argument : arguments) {
        if (const auto* number = std::get_if<int>(&argument)) line += fmt::format(" {}", *number);
        if (const auto* text = std::get_if<std::string>(&argument)) line += ' ' + *text;
    }
    options.flags.Answer(method);
}

void Player::OpenAddress(std::string_view address) {
    if (!address.empty()) requests_.push_back(fmt::format("open {}", address));
}

std::vector<std::string> Player::TakeRequests() {
    return std::exchange(requests_, {});
}

std::vector<std::string> Player::TakeFaults() {
    // Adds the running app's faults to those kept from earlier launches; without an app, only the
    // kept ones are returned.
    if (app_) std::ranges::move(Logs().TakeFaults(), std::back_inserter(faults_));
    return std::exchange(faults_, {});
}

Pixels Player::Screenshot() {
    return Screen().Screenshot();
}

void Player::SaveScreenshot(const std::filesystem::path& file) {
    if (!WriteFileWhole(std::filesystem::absolute(file), EncodePng(Screenshot()))) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

}  // namespace playhouse
