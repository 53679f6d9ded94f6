/*
 * Plays a jingle through one source and asks the audio service what is audible, what has started
 * and what went wrong. Time moves only through Pass and Frames, so the sound's own length decides
 * how far a test has to run.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kJingle = "common/coins";
constexpr const char* kClick = "common/click";

struct AudioTest : EngineTest {
    AudioTest() {
        Show([this](Node canvas) { source = canvas.Sound("Source", kJingle); });
    }

    Ref<AudioSource> source;
    const float length = Audio().LengthOf(kJingle);
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeButNotWhileTheAppIsPaused) {
    Time().scale = 0;
    source->Play();
    // Stops 0.1 seconds short of the end. The paused second must not count, so the later 0.2
    // seconds go 0.1 past it.
    Pass(length - 0.1f);
    app.SetPaused(true);
    Pass(1);
    app.SetPaused(false);
    EXPECT_TRUE(source->playing());
    Pass(0.2f);
    EXPECT_FALSE(source->playing());
}

TEST_F(AudioTest, ALoopRunsUnderOneShotsUntilItsObjectIsHidden) {
    source->loop = true;
    source->Play();
    // A second Play does not lay a second copy over the loop; the jingle is listed once.
    source->Play();
    source->PlayOneShot(kClick);
    EXPECT_THAT(Audio().Audible(), ElementsAre(kJingle, kClick));
    Pass(length * 3);
    EXPECT_THAT(Audio().Audible(), ElementsAre(kJingle));

    source->object().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->playing());
}

TEST_F(AudioTest, ASilencedSoundRunsOn) {
    source->mixerValue = "soundVolume";
    source->mute = true;
    source->Play();
    EXPECT_THAT(Audio().TakeStarted(), ElementsAre());

    source->mute = false;
    Audio().SetValue("soundVolume", -80);
    Frames(1);
    EXPECT_THAT(Audio().Audible(), ElementsAre());

    Audio().SetValue("soundVolume", 1);
    // Nothing has called Play again, so the sound was running all the while it could not be heard.
    EXPECT_THAT(Audio().Audible(), ElementsAre(kJingle));
}

TEST_F(AudioTest, AMissingSoundIsOneFaultThatNamesTheFile) {
    source->PlayOneShot("common/nothing");
    // The repeated request adds no second fault.
    source->PlayOneShot("common/nothing");
    EXPECT_FALSE(source->playing());
    EXPECT_THAT(Logs().TakeFaults(), ElementsAre(HasSubstr("common/nothing.wav")));
}

}  // namespace
}  // namespace playhouse
