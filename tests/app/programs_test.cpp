/*
 * Runs the built programs as separate processes, through a shell or by fork and exec, and judges
 * them by exit status, captured output and the files they leave. A test works in a scratch folder
 * whose `in`, `out` and `errors` files carry the standard streams. Both ways of starting a program
 * read the last two back into the fixture, so output has to be checked before the next run
 * replaces it. The programs and the install tree come from the current directory, so the tests
 * must be started in the build folder. The driver takes its script from standard input, one
 * command a line.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/render/texture.h"
#include "platform/store/files.h"
#include "platform/store/scratch_folder.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

/// How long to leave a starting game between looks at it, and how long it may take to start at most.
constexpr auto kBetweenLooks = std::chrono::milliseconds(10);
// 6000 looks 10 ms apart give a game about a minute.
constexpr int kLooksAtMost = 6000;

/// Whether the process has a handler of its own for the signal.
bool Catches(pid_t process, int signal) {
    // Linux keeps a process's caught signals here as a hexadecimal mask, in which signal n is bit
    // n - 1.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The label is seven characters long, and `stoull` skips the tab after it. SIGTERM is 15,
        // so a mask of 4000 shifted right by 14 leaves 1.
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    // A process that is gone has no status file, so the stream does not open and the answer is no.
    return false;
}

/// The keys and values of a desktop entry's lines.
std::map<std::string, std::string> ReadEntry(const fs::path& path) {
    std::map<std::string, std::string> values;
    std::ifstream entry(path);
    for (std::string line; std::getline(entry, line);) {
        const auto equals = line.find('=');
        // Only the first equals sign splits the line, so a value may hold more of them. Section
        // headings have none and are passed over, and a repeated key keeps its last value.
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> items;
    for (const auto item : std::views::split(list, ';')) {
        // A list in a desktop entry may end in a semicolon: "Game;KidsGame;" splits into three
        // pieces, of which the last is empty and dropped.
        if (!item.empty()) items.emplace_back(item.begin(), item.end());
    }
    return items;
}

/// Runs the built programs as a user would, from a folder of their own.
struct Programs : testing::Test {
    /// Gives the exit status, and leaves what was printed in `out` and `errors`.
    int Run(const std::string& commandLine, std::string_view input = "") {
        // The temporary stream closes at the end of this statement, so the input is on disk before
        // the shell opens it.
        std::ofstream(folder.path() / "in") << input;
        // The redirections belong to the last command of the script, so `commandLine` should be a
        // single command. Quoting the folders keeps spaces in their paths from splitting them.
        const std::string script =
            fmt::format("cd '{}' && PATH='{}':\"$PATH\" {} <in >out 2>errors", folder.path().string(),
                        fs::current_path().string(), commandLine);
        const int status = std::system(script.c_str());
        out = Contents("out");
        errors = Contents("errors");
        // An end by signal gives -1, which passes neither a check for 0 nor one for more than 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Starts the game on its own, then asks it to end as the desktop does at logout. SDL makes the request a
    /// quit, which the game reads only once it has opened its window and loaded the window's icon, an asset.
    int OpenAndClose(const fs::path& program) {
        const pid_t game = fork();
        if (game == 0) {
            // The streams are redirected before the exec because open descriptors carry over into
            // the new program.
            for (const auto& [name, stream] : {std::pair{"out", STDOUT_FILENO}, {"errors", STDERR_FILENO}})
                dup2(open((folder.path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), stream);
            const std::string data = folder.path() / "data";
            // With no shell in between, `game` is the id of the program itself, so the signal
            // below reaches it directly.
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), nullptr);
            // This is reached only if the exec failed. `_exit` keeps the forked copy of the test
            // from running the parent's exit handlers or flushing its buffers a second time.
            _exit(127);
        }
        int status = 0;
        int looks = 0;
        while (!Catches(game, SIGTERM) && ++looks < kLooksAtMost) {
            // A game that ended early is reaped here with its status. The `kill` below then finds
            // no such process and fails, which skips the second wait and keeps that status.
            if (waitpid(game, &status, WNOHANG) == game) break;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        // A game that never set up its handler is killed outright, and fails by its status.
        if (kill(game, looks < kLooksAtMost ? SIGTERM : SIGKILL) == 0) waitpid(game, &status, 0);
        out = Contents("out");
        errors = Contents("errors");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Contents(const char* name) const {
        std::ostringstream text;
        // A missing or empty file yields an empty string.
        text << std::ifstream(folder.path() / name).rdbuf();
        return text.str();
    }

    // GoogleTest builds a new fixture for each test, so files carry over between the runs of one
    // test but not between tests.
    ScratchFolder folder;
    std::string out, errors;
};

TEST_F(Programs, HelpNamesEveryOptionAndABadOneGivesTheUsage) {
    EXPECT_EQ(Run("playhouse --help"), 0);
    for (const char* option : {"--data-dir", "--ui-type", "--video", "--rating"})
        EXPECT_THAT(out, HasSubstr(option));

    for (const char* line : {"playhouse --colour", "playhouse --ui-type 3", "playhouse --video yes",
                             "playhouse-drive --now tomorrow"}) {
        // A program that could not be found would pass this with 127, but its message fails the
        // next check.
        EXPECT_GT(Run(line), 0) << line;
        EXPECT_THAT(errors, HasSubstr("Usage:")) << line;
    }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoInOneLine) {
    // Naming the driver keeps the game off a console that the machine may have.
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 playhouse --data-dir data"), 1);
    EXPECT_EQ(errors, "Quorvane Playhouse cannot start: there is no display\n");
}

TEST_F(Programs, TheInstalledGameHasADesktopEntryAndAnIconAndFindsItsAssets) {
    // A space in the prefix must survive into the entry's command.
    const fs::path prefix = folder.path() / "a prefix";
    // Everything below reads the installed files, so a failed install ends the test here.
    ASSERT_EQ(
        Run(fmt::format("cmake --install '{}' --prefix '{}'", fs::current_path().string(), prefix.string())),
        0)
        << errors;
    const fs::path entry = prefix / "share/applications/quorvane-playhouse.desktop";
    EXPECT_EQ(Run(fmt::format("desktop-file-validate '{}'", entry.string())), 0) << out;
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_EQ(out, "");

    auto values = ReadEntry(entry);
    const fs::path program = prefix / "bin/playhouse";
    // The Exec key is split at spaces, hence the quotation marks around the path.
    EXPECT_EQ(values["Exec"], fmt::format("\"{}\"", program.string()));
    EXPECT_THAT(SplitList(values["Categories"]), testing::IsSupersetOf({"Game", "KidsGame"}));
    const fs::path icons = prefix / "share/icons/hicolor";
    const auto picture = ReadFile(icons / "256x256/apps" / (values["Icon"] + ".png"));
    ASSERT_TRUE(picture);
    const auto icon = DecodePng(*picture);
    ASSERT_TRUE(icon);
    EXPECT_EQ(std::pair(icon->width(), icon->height()), std::pair(256, 256));
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps" / (values["Icon"] + ".svg")));

    // A missing asset would be a fault, which the game reports and plays on.
    EXPECT_EQ(OpenAndClose(program), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(Programs, WithoutAHomeFolderTheGameKeepsNothingAndSaysSo) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can become a user that the user database does not know";
    // With both variables unset, only the user database could still name a home folder, so the
    // game runs under an id that has no entry there.
    EXPECT_EQ(Run("env -u HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "
                  "setpriv --reuid 54321 --regid 54321 --clear-groups playhouse"),
              1);
    EXPECT_EQ(errors,
              "There is no home folder, so nothing is kept after the game closes.\n"
              "Quorvane Playhouse cannot start: there is no display\n");
}

TEST_F(Programs, AStartRemovesTheDraftsThatAKilledWriteLeftAndNothingElse) {
    // A child that has ended and been waited for leaves an id that no running process holds, just
    // like the id of a writer that was killed.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const fs::path data = folder.path() / "data";
    const fs::path draft = data / fmt::format("pictures/a.png.{}.quorvane-draft", gone);
    // These come close to a draft's name without being one. The last even carries the dead
    // process's id, so the id alone must not condemn a file.
    const std::vector<fs::path> others{data / "thesis.1999.part", data / "Photos/IMG_0001.jpg.31337.part",
                                       data / fmt::format("Photos/IMG_0002.jpg.{}.part", gone)};
    for (const fs::path& file : others) ASSERT_TRUE(WriteFileWhole(file, std::vector<std::uint8_t>(100)));
    ASSERT_TRUE(WriteFileWhole(draft, std::vector<std::uint8_t>(100)));
    EXPECT_EQ(Run("playhouse-drive --data-dir data", "until menu\n"), 0) << errors;
    EXPECT_FALSE(fs::exists(draft));
    for (const fs::path& file : others) EXPECT_TRUE(fs::exists(file)) << "another program's " << file;
}

TEST_F(Programs, TheDriverPlaysLooksAndKeepsItsDataFolder) {
    // The script opens with an empty line, holds a comment and indented commands, and ends without
    // a line break, so the driver has to cope with all of these.
    EXPECT_EQ(Run("playhouse-drive --data-dir data --ui-type 2 --now 2030-02-03T04:05:06", R"(
        # Into the slushy game, to collect the daily reward.
        until menu2
        wait 1
        tree
        host
        tap Play/Play1
        until HomeScene
        wait 2
        down DailyReward/AnimationHolder/Body/ContentHolder/ButtonCollect
        move 0.1 DailyReward/AnimationHolder/Body/ContentHolder/ButtonCollect
        up
        draw 0.05
        shot a picture.png
        back
        scene
        pref no such key)"),
              0)
        << errors;
    // `until` prints nothing, so the output ends with the answers to `scene` and `pref`: the back
    // key has led to menu2, and the unknown key is absent.
    EXPECT_THAT(out, AllOf(ContainsRegex("\nCanvas/Play/Play1(\t[0-9]+){4}\ttouch\n"),
                           HasSubstr("\nCanvas\t400\t700\t800\t1400\n"), HasSubstr("\nget_UI_Type\n"),
                           EndsWith("\nmenu2\n(absent)\n")));
    // The height is that of the canvas in the tree above. The file's name shows that `shot` takes
    // the rest of the line, spaces included.
    EXPECT_EQ(DecodePng(*ReadFile(folder.path() / "a picture.png"))->height(), 1400);

    // A second process reads what the first one stored. The seconds are left open because the
    // first run's clock moved on from 04:05:06 while it played.
    EXPECT_EQ(Run("playhouse-drive --data-dir data", "pref LevelReward\npref VremeIzlaska\n"), 0);
    EXPECT_THAT(out, testing::StartsWith("1\n2030-02-03T04:05:"));
}

TEST_F(Programs, AFailedCommandOrAFaultFailsTheDriverWhichGoesOn) {
    // Unknown commands, missing, surplus and unusable arguments are all tried. The shot into `in/`
    // fails because `in` is the file that `Run` writes the script to, so it cannot be a folder.
    for (const std::string line :
         {"dance", "wait", "wait -1", "wait 1e30", "wait 1 2", "tap", "tap Nowhere", "focus 2",
          "load Nowhere", "shot", "shot in/screen.png", "answer GetVideoCallback perhaps"}) {
        EXPECT_EQ(Run("playhouse-drive", "until menu\n" + line + "\nscene\n"), 1) << line;
        // The scene's name is printed by the command after the failed one, which proves that the
        // driver went on.
        EXPECT_EQ(out, "menu\n") << line;
        EXPECT_THAT(errors, ContainsRegex("Failed: |Fault: ")) << line;
    }
}

TEST_F(Programs, TheSameSeedMakesTheSameMonkey) {
    const auto afterMonkey = [this](int seed) {
        EXPECT_EQ(Run(fmt::format("playhouse-drive --seed {}", seed), "monkey 20\nhost\ntree\n"), 0)
            << errors;
        return out;
    };
    const std::string first = afterMonkey(1);
    EXPECT_EQ(afterMonkey(1), first);
    // Without this, a monkey that ignored its seed would pass the check above.
    EXPECT_NE(afterMonkey(2), first);
}

}  // namespace
}  // namespace playhouse
