/*
 * Runs small emitters for a known time and counts their living particles. The numbers depend on
 * rate, duration and life together, so changing one of them shifts the expected count.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

struct ParticlesTest : EngineTest {
    ParticleSystem& Effect(const Emitter& emitter) {
        Show([&](Node canvas) { canvas.Particles("Effect", emitter); });
        return *Find<ParticleSystem>("Effect");
    }
};

TEST_F(ParticlesTest, ABurstComesOnceForEachPlayAndDrawsNothingFromTheRulesChance) {
    ParticleSystem& effect = Effect({.burst = 12, .duration = 0.1f, .life = {0.3f, 0.5f}});
    // A copy of the generator from before the effect. If both give the same next number, the
    // particles drew nothing from the shared one.
    Chance untouched = Random();
    for (int plays = 0; plays < 2; ++plays) {
        EXPECT_EQ(effect.particleCount(), 0);
        effect.Play();
        // By 0.2 seconds the burst's 0.1 are over but the shortest life, 0.3, is not. After 0.4
        // more even the longest, 0.5, has ended.
        Pass(0.2f);
        EXPECT_EQ(effect.particleCount(), 12);
        EXPECT_FALSE(effect.playing());
        Pass(0.4f);
    }
    EXPECT_EQ(Random().Int(0, 1000000), untouched.Int(0, 1000000));
}

TEST_F(ParticlesTest, AStreamKeepsItsRateThroughLoopsAndRepeatedPlays) {
    ParticleSystem& effect = Effect({.rate = 10, .duration = 0.25f, .loop = true, .life = 5});
    // A loop of 0.25 seconds is worth 2.5 particles, so the half must carry over, and Play must
    // not restart a running effect. No particle reaches its life of 5.
    for (int frame = 0; frame < 123; ++frame) effect.Play(), Frames(1);
    EXPECT_EQ(effect.particleCount(), 20);

    effect.emitting = false;
    Pass(1);
    EXPECT_EQ(effect.particleCount(), 20);
    EXPECT_TRUE(effect.playing());
}

TEST_F(ParticlesTest, StoppingReachesChildrenAndLetsParticlesFinishWhileHidingClearsThem) {
    const Emitter stream{.rate = 60, .loop = true, .playOnEnable = true};
    ParticleSystem& effect = Effect(stream);
    ParticleSystem& child = Node(effect.object()).Particles("Child", stream).Get<ParticleSystem>();
    Pass(0.5f);
    effect.Stop();
    Pass(0.1f);
    EXPECT_FALSE(child.playing());
    EXPECT_GT(child.particleCount(), 0);

    effect.object().SetActive(false);
    // Showing it again restarts the child through playOnEnable, but with no old particles.
    effect.object().SetActive(true);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(child.playing());
}

}  // namespace
}  // namespace playhouse
