#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    // Tests need no display or sound card, and many of them render side by side.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "2", 1);

    // PLAYHOUSE_SHOTS_DIR and PLAYHOUSE_TEST_DATA are relative to the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path());

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
