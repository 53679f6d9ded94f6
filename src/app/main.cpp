#include <CLI/CLI.hpp>
#include <random>

#include "app/desktop_host.h"
#include "app/playhouse.h"
#include "platform/store/scratch_folder.h"
#include "platform/window/desktop.h"

int main(int argc, char** argv) {
    using namespace playhouse;

    GameOptions options;
    CLI::App parser("Quorvane Playhouse: five games for small children. Escape is the back key.");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    // Without a home folder nothing can be kept: the run keeps its files in a folder of its own, removed at
    // its end, rather than wherever the game was started from.
    std::optional<ScratchFolder> unkept;
    std::filesystem::path dataFolder = options.dataFolder;
    if (dataFolder.empty()) {
        const auto home = UserDataFolder();
        dataFolder = home ? *home : unkept.emplace().path();
    }

    DesktopHost host(options.flags);
    App app({.dataFolder = dataFolder, .seed = std::random_device()(), .onDesktop = true}, host);
    if (unkept) Logs().Notice("There is no home folder, so nothing is kept after the game closes.");
    OpenPlayhouse();
    return RunOnDesktop(app);
}
