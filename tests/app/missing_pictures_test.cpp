#include <gmock/gmock.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <list>
#include <thread>

#include "platform/store/scratch_folder.h"
#include "tests/support/doors.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;

/// Copies of the game that take pictures away at once, each from assets of its own.
constexpr int kCopies = 4;
/// Long enough for each scene to open its curtain and start.
constexpr float kSecondsInEachScene = 1;

/// The driver's commands that load each scene that may use an area's pictures: those of its game, or of the
/// hub; a shared picture may be in any.
std::string ScenesOf(std::string_view area) {
    std::vector<const char*> scenes;
    if (area == "hub" || area == "common") scenes = {"Boot", "menu", "menu2"};
    for (const Door& door : kDoors) {
        if (area != door.area && area != "common") continue;
        scenes.insert(scenes.end(), {door.splash, door.home});
        scenes.insert(scenes.end(), door.scenes.begin(), door.scenes.end());
    }
    std::string commands;
    for (const char* scene : scenes)
        commands += fmt::format("load {}\nwait {}\n", scene, kSecondsInEachScene);
    return commands;
}

/// The game's program beside assets that are links to the built ones, each of which can be taken away.
class GameCopy {
public:
    explicit GameCopy(const fs::path& built) {
        fs::copy_file(built / "playhouse-drive", folder_.path() / "playhouse-drive");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built / "assets")) {
            const fs::path copy = folder_.path() / "assets" / fs::relative(entry.path(), built / "assets");
            if (entry.is_directory())
                fs::create_directories(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
    }

    /// The faults of the scenes that may use the picture, played without it; each once, though a fault of
    /// every frame repeats.
    std::vector<std::string> FaultsWithout(const fs::path& picture) {
        const fs::path link = folder_.path() / "assets" / picture;
        const fs::path target = fs::read_symlink(link);
        fs::remove(link);
        std::ofstream(folder_.path() / "in") << ScenesOf(picture.begin()->string());
        const int status = std::system(
            fmt::format("cd '{}' && ./playhouse-drive <in >/dev/null 2>errors", folder_.path().string())
                .c_str());
        fs::create_symlink(target, link);

        // It ends with 1 after a fault.
        std::vector<std::string> faults;
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
            faults.push_back(fmt::format("Ended by {}", status));
        std::ifstream errors(folder_.path() / "errors");
        for (std::string line; std::getline(errors, line);) {
            if (line.starts_with("Fault") && std::ranges::find(faults, line) == faults.end())
                faults.push_back(line);
        }
        return faults;
    }

private:
    ScratchFolder folder_;
};

std::vector<fs::path> BakedPictures(const fs::path& assets) {
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() == ".picture") pictures.push_back(fs::relative(entry.path(), assets));
    }
    return pictures;
}

TEST(MissingPictures, EachIsAFaultThatNamesItAndNothingElseInTheScenesThatMayUseIt) {
    const fs::path built = fs::current_path();
    const std::vector<fs::path> pictures = BakedPictures(built / "assets");
    ASSERT_FALSE(pictures.empty());

    std::list<GameCopy> games;
    for (int copy = 0; copy < kCopies; ++copy) games.emplace_back(built);
    std::vector<std::vector<std::string>> faults(pictures.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> players;
        for (GameCopy& game : games) {
            players.emplace_back([&] {
                for (std::size_t n; (n = next++) < pictures.size();)
                    faults[n] = game.FaultsWithout(pictures[n]);
            });
        }
    }
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        EXPECT_THAT(faults[n], testing::Each(testing::HasSubstr(pictures[n].string()))) << pictures[n];
    }
}

}  // namespace
}  // namespace playhouse
