#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/host/host_activity.h"
#include "platform/store/store.h"

namespace playhouse {

/// Everything that makes one run differ from another.
struct AppSettings {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::function<DateTime()> calendar = SystemDateTime;
    Logbook::Sink log;
    /// A window and the sound device; without them the app draws off screen and plays in silence.
    bool onDesktop = false;
};

/// One run of the program: it owns the engine's services and makes the frames. There is one at a time, and
/// the functions `Time()`, `Input()`, `Scenes()`, `Prefs()` and their like all reach into it.
class App {
public:
    /// The host must outlive the app.
    App(AppSettings settings, HostActivity& host);
    ~App();

    static App& Current();

    enum class Drawing { Skip, Draw };
    void Frame(float realSeconds, Drawing drawing = Drawing::Skip);

    /// Queues the host's answer for the next frame's beginning: a named message to the object of that name,
    /// or else to the main camera's.
    void Answer(std::string method, std::string text, std::string objectName = "");

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    /// Set to ask whoever runs the frames to stop and call `Quit`.
    bool quitRequested = false;
    /// Asks the window to keep the screen from sleeping.
    bool keepScreenAwake = false;

    /// Tells every component, ends every object and saves. The destructor does this if nobody has.
    void Quit();

    const AppSettings& settings() const { return settings_; }

    /// The engine's parts; its definition is the platform's own.
    struct Services;
    Services& services() { return *services_; }

private:
    template <typename T>
    friend T& Shared();

    struct HostAnswer {
        std::string method, text, objectName;
    };

    void DeliverAnswers();

    AppSettings settings_;
    std::unique_ptr<Services> services_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<HostAnswer> answers_;
    bool focused_ = true;
    bool paused_ = false;
    bool quit_ = false;
};

/// The one T of this run, made on first use. What must outlast scenes lives here, never in a C++ static.
template <typename T>
T& Shared() {
    std::shared_ptr<void>& slot = App::Current().shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

/// Where a class keeps its single instance:  static Ref<Shop>& Instance() { return InstanceOf<Shop>(); }
template <typename T>
Ref<T>& InstanceOf() {
    return Shared<Ref<T>>();
}

/// Whatever changed in a frame is saved at its end, all or nothing, so nobody needs to flush.
Store& Prefs();

/// Where the preferences and saved pictures are.
const std::filesystem::path& DataFolder();

/// The baked pictures, sounds and fonts, found from where the program itself is.
const std::filesystem::path& AssetFolder();

}  // namespace playhouse
