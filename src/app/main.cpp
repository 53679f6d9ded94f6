#include <CLI/CLI.hpp>
#include <random>

#include "app/desktop_host.h"
#include "app/playhouse.h"
#include "platform/window/desktop.h"

int main(int argc, char** argv) {
    using namespace playhouse;

    GameOptions options;
    CLI::App parser("Quorvane Playhouse: five games for small children. Escape is the back key.");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    DesktopHost host(options.flags);
    App app({.dataFolder = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder,
             .seed = std::random_device()(),
             .onDesktop = true},
            host);
    OpenPlayhouse();
    return RunOnDesktop(app);
}
