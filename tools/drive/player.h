#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/platform.h"

namespace playhouse {

/// Somewhere to put a finger: a point in screen pixels, or the centre of the active object at a path.
class Spot {
public:
    Spot(Vec2 pixel) : where_(pixel) {}
    Spot(float x, float y) : Spot(Vec2{x, y}) {}
    Spot(std::string path) : where_(std::move(path)) {}
    Spot(const char* path) : Spot(std::string(path)) {}
    Spot(const Object& object);

    /// Where that is now. Throws when there is no such object.
    Vec2 pixel() const;

private:
    std::variant<Vec2, std::string> where_;
};

/// Plays the real app off screen on a virtual clock, with a finger and the back key. Its host answers the
/// three flag requests and leaves every other answer to the caller. What cannot be done throws.
class Player : private HostActivity {
public:
    static constexpr float kPatience = 30;

    // Read by `Launch`.
    GameOptions options;
    std::uint64_t seed = 1;
    Logbook::Sink log;
    /// The date and time at which the clock next starts; it runs on with the frames.
    DateTime now = *ParseDateTime("2027-01-05T10:00:00");
    /// How long `Press` looks at a thing that has become touchable before pressing it.
    float lookBeforePress = 0;
    /// How many moves a second the finger reports, as a slow touch screen or a mouse would: 0, every frame.
    /// Whatever the rate, the finger's last move of a stroke lands where the stroke ends.
    float movesPerSecond = 0;

    /// Starts the app at its boot screen, quitting it first if it is running.
    void Launch();
    void Quit();
    /// Whether the app has asked to end. It runs on all the same.
    bool quitRequested() const { return app_->quitRequested; }

    void Wait(float seconds);
    /// Like `Wait`, rendering every frame to completion.
    void Draw(float seconds);
    void Until(std::string_view scene);
    void Until(std::string_view what, const std::function<bool()>& holds, float patience = kPatience);
    /// Until a press on the object at that path would reach it.
    void UntilTouchable(const std::string& path);
    void Load(std::string_view scene);

    void Down(const Spot& spot);
    void Move(float seconds, const Spot& spot);
    void Up();
    void Tap(const Spot& spot);
    /// Waits until it can be touched, and for `lookBeforePress`, and taps it.
    void Press(const std::string& path);
    /// Rests at the end for a moment, so that what follows the finger catches up.
    void Drag(const Spot& from, const Spot& to, float seconds = 0.5f);

    void Back();
    void Focus(bool focused);
    void Pause(bool paused);
    void Answer(std::string method, std::string text);
    /// Does whatever a small child might, at random from the seed.
    void Monkey(float seconds);

    /// The requests to the host since the last call: the method, then its arguments, with spaces between.
    std::vector<std::string> TakeRequests();
    /// The faults since the last call, of earlier launches too.
    std::vector<std::string> TakeFaults();

    Pixels Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

protected:
    /// Every frame goes through here.
    virtual void Frame(App::Drawing drawing = App::Drawing::Skip);

private:
    void Call(std::string_view method, const std::vector<Argument>& arguments) override;
    void OpenAddress(std::string_view address) override;

    std::vector<std::string> requests_;
    std::vector<std::string> faults_;
    int framesIntoSecond_ = 0;
    Vec2 finger_{0};
    std::optional<Chance> whim_;
    std::uint64_t whimSeed_ = 0;  ///< The seed that `whim_` was made from.
    std::unique_ptr<App> app_;    ///< Last, as it calls the host until its very end.
};

/// Whether a press at an object's centre reaches the object's own handler.
bool IsTouchable(const Object& object);

/// Every active object, in the order of the tree.
std::vector<Ref<Object>> ActiveObjects();

}  // namespace playhouse
