/*
 * Builds the engine's parts from the settings and gives the rest of the program free functions to
 * reach them. Each accessor asks App::Current() anew, so it needs a current App whose services
 * exist.
 */
#include "platform/services.h"

namespace playhouse {

// Members are built in the order of their declaration. The store's callback uses log through this,
// which works because log is declared before store and so also outlives it.
App::Services::Services(const AppSettings& settings, HostActivity& hostActivity)
    : host(hostActivity),
      log(settings.log),
      clock(settings.calendar),
      chance(settings.seed),
      store(settings.dataFolder, [this](std::string_view line) { log.Notice(line); }),
      renderer(settings.onDesktop),
      mixer(settings.onDesktop) {}

// clang-format off
HostActivity& Host() { return App::Current().services().host; }
Logbook& Logs() { return App::Current().services().log; }
Clock& Time() { return App::Current().services().clock; }
Chance& Random() { return App::Current().services().chance; }
Store& Prefs() { return App::Current().services().store; }
InputState& Input() { return App::Current().services().input; }
Renderer& Screen() { return App::Current().services().renderer; }
Mixer& Audio() { return App::Current().services().mixer; }
PhysicsWorld& Physics() { return App::Current().services().physics; }
PointerRouter& Pointers() { return App::Current().services().pointers; }
SceneList& Scenes() { return App::Current().services().scenes; }
World& Objects() { return App::Current().services().world; }
// clang-format on

const std::filesystem::path& DataFolder() {
    return App::Current().settings().dataFolder;
}

// Found once, when the first asset loads: an update may replace the program's file while the
// game runs, and its link then leads nowhere.
const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = [] {
        // Resolves the link to the running program. A program in /usr/bin tries /usr/bin/assets
        // first; if that is no directory, the answer is the folder under /usr/share, whether or
        // not it exists.
        const auto programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
        const auto built = programFolder / "assets";
        const auto installed = programFolder.parent_path() / "share/quorvane-playhouse/assets";
        return std::filesystem::is_directory(built) ? built : installed;
    }();
    return folder;
}

}  // namespace playhouse
