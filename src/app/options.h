#pragma once

#include <filesystem>
#include <string_view>

namespace CLI {
class App;
}

namespace playhouse {

/// What the host answers when the game asks for its settings.
struct HostFlags {
    int uiType = 1;  ///< Which hub: 1 is "menu", 2 is "menu2".
    int video = 1;   ///< 1: locked things open by video. 0: they cost gems.
    int rating = 0;  ///< 1: the rating is offered.

    /// Queues the answer, if the request is for one of the three.
    bool Answer(std::string_view request) const;
};

/// The command line that the game and the driver share.
struct GameOptions {
    std::filesystem::path dataFolder;  ///< Empty for the usual place.
    HostFlags flags;

    void AddTo(CLI::App& parser);
};

}  // namespace playhouse
