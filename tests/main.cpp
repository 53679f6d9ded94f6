#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests need no display or sound card, and many of them render side by side.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "2", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
