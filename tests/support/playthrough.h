#pragma once

#include <gmock/gmock.h>

#include "platform/store/scratch_folder.h"
#include "tools/drive/player.h"

namespace playhouse {

/// A player with an empty data folder; set its options, then `Launch`. A playthrough uses the finger and the
/// back key only, and any fault fails it, unless it was taken with `TakeFaults`.
class Playthrough : public testing::Test, public Player {
public:
    Playthrough() {
        options.dataFolder = folder_.path();
        log = [this](std::string_view line) { logLines.emplace_back(line); };
    }
    ~Playthrough() override {
        Quit();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }

    /// Launches the app and waits for the hub.
    void Boot() {
        Launch();
        Until(options.flags.uiType == 1 ? "menu" : "menu2");
    }

    /// Writes shots/<name>.png in the build folder; the name begins with the test's label, "hub/wheel".
    void Shot(const std::string& name) {
        SaveScreenshot(std::filesystem::path(PLAYHOUSE_SHOTS_DIR) / (name + ".png"));
    }

    /// Changes what is stored, as an earlier run might have left it. The app is quit first.
    void Prestore(const std::function<void(Store&)>& write) {
        Quit();
        Store store(options.dataFolder, log);
        write(store);
        store.Commit();
    }

    std::vector<std::string> logLines;

private:
    ScratchFolder folder_;
};

}  // namespace playhouse
