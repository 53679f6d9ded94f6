#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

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

/// Runs the built programs as a user would, from a folder of their own.
struct Programs : testing::Test {
    /// Gives the exit status, and leaves what was printed in `out` and `errors`.
    int Run(const std::string& commandLine, std::string_view input = "") {
        std::ofstream(folder.path() / "in") << input;
        const std::string script =
            fmt::format("cd '{}' && PATH='{}':\"$PATH\" {} <in >out 2>errors", folder.path().string(),
                        fs::current_path().string(), commandLine);
        const int status = std::system(script.c_str());
        out = Contents("out");
        errors = Contents("errors");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Contents(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(folder.path() / name).rdbuf();
        return text.str();
    }

    ScratchFolder folder;
    std::string out, errors;
};

TEST_F(Programs, HelpNamesEveryOptionAndABadOneGivesTheUsage) {
    EXPECT_EQ(Run("playhouse --help"), 0);
    for (const char* option : {"--data-dir", "--ui-type", "--video", "--rating"})
        EXPECT_THAT(out, HasSubstr(option));

    for (const char* line : {"playhouse --colour", "playhouse --ui-type 3", "playhouse --video yes",
                             "playhouse-drive --now tomorrow"}) {
        EXPECT_GT(Run(line), 0) << line;
        EXPECT_THAT(errors, HasSubstr("Usage:")) << line;
    }
}

TEST_F(Programs, WithoutADisplayTheGameSaysSoInOneLine) {
    // Naming the driver keeps the game off a console that the machine may have.
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 playhouse --data-dir data"), 1);
    EXPECT_EQ(errors, "Quorvane Playhouse cannot start: there is no display\n");
}

TEST_F(Programs, TheDriverPlaysLooksAndKeepsItsDataFolder) {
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
    EXPECT_THAT(out, AllOf(ContainsRegex("\nCanvas/Play/Play1(\t[0-9]+){4}\ttouch\n"),
                           HasSubstr("\nCanvas\t400\t700\t800\t1400\n"), HasSubstr("\nget_UI_Type\n"),
                           EndsWith("\nmenu\n(absent)\n")));
    EXPECT_EQ(DecodePng(*ReadFile(folder.path() / "a picture.png"))->height(), 1400);

    EXPECT_EQ(Run("playhouse-drive --data-dir data", "pref LevelReward\npref VremeIzlaska\n"), 0);
    EXPECT_THAT(out, testing::StartsWith("1\n2030-02-03T04:05:"));
}

TEST_F(Programs, AFailedCommandOrAFaultFailsTheDriverWhichGoesOn) {
    for (const std::string line :
         {"dance", "wait", "wait -1", "wait 1e30", "wait 1 2", "tap", "tap Nowhere", "focus 2",
          "load Nowhere", "shot", "shot in/screen.png", "answer GetVideoCallback perhaps"}) {
        EXPECT_EQ(Run("playhouse-drive", "until menu\n" + line + "\nscene\n"), 1) << line;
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
    EXPECT_NE(afterMonkey(2), first);
}

}  // namespace
}  // namespace playhouse
