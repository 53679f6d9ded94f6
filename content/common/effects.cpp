/*
 * Holds particle recipes and small helpers that tie sounds and particles to clips, clicks and
 * touches. The recipes return plain values, which do nothing until given to a node. The helpers
 * return or register closures that run later, so what they capture must still exist then.
 */
#include "content/common/effects.h"

#include <utility>

#include "content/common/motions.h"
#include "content/common/palette.h"
#include "framework/paint/pendravel.h"
#include "framework/sound/sound_managers.h"

namespace playhouse {

// The burst of 50 is followed by 45 a second for 0.9 seconds, about 90 scraps in all. The last can
// live 2.6 seconds more, so the screen is clear after about 3.5.
Emitter Confetti() {
    std::vector<Sprite> scraps = Sheet("common/particle/confetti");
    scraps.insert(scraps.end(), {"common/particle/star", "common/particle/heart"});
    return {.sprites = scraps,
            .burst = 50,
            .rate = 45,
            .duration = 0.9f,
            .area = {240, 60},
            .life = {1.8f, 2.6f},
            .direction = {35, 145},
            .speed = {600, 1500},
            .size = {34, 60},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -1000},
            .drag = 1.8f,
            .fadeIn = 0.02f,
            .fadeOut = 0.2f};
}

// Speeds spread around the one given: 420 yields 210 to 546. The uneven spread keeps the stars
// from flying as one thin ring.
Emitter StarBurst(float speed) {
    return {.sprites = {"common/particle/sparkle", "common/particle/star_white"},
            .colors = {kWhite, kSunshine, kSunshine, kBubblegum, kMint},
            .burst = 16,
            .life = {0.5f, 0.9f},
            .speed = {speed / 2, speed * 1.3f},
            .size = {34, 62},
            .endScale = 0.3f,
            .spin = {-200, 200},
            .drag = 2.5f,
            .fadeIn = 0};
}

Emitter Twinkles(Vec2 area, float rate) {
    return {.sprites = {"common/particle/sparkle"},
            .colors = {kWhite, kWhite, kSunshine},
            .rate = rate,
            .loop = true,
            .playOnEnable = true,
            .area = area,
            .life = {0.7f, 1.3f},
            .speed = {0, 20},
            .size = {28, 60},
            .spin = {-50, 50},
            .fadeIn = 0.4f,
            .fadeOut = 0.5f};
}

Emitter Puffs(Color color) {
    return {.sprites = {"common/particle/puff"},
            .colors = {color},
            .burst = 8,
            .area = {60, 20},
            .life = {0.4f, 0.7f},
            .speed = {100, 260},
            .size = {50, 85},
            .endScale = 1.5f,
            .angle = {0, 360},
            .drag = 3,
            .fadeIn = 0,
            .fadeOut = 0.7f};
}

Node Celebration(Node parent, std::string name) {
    const Node celebration = parent.Particles(std::move(name), Confetti());
    // The stars are a child of the confetti, so they move and hide with it.
    celebration.Particles("Stars", StarBurst(900));
    return celebration;
}

// The finger is felt by `thing`, but the animator sits on `picture`, so the wobble leaves the
// touched object's own transform alone.
void WobblesWhenTouched(Node thing, Node picture, Clip idle) {
    const Ref<Animator> animator =
        picture.Animate().State("Idle", std::move(idle)).State("Touched", Squash()).Then("Idle");
    thing.On(Gesture::Down, [animator](const PointerEvent&) {
        animator->Play("Touched", 0);
        PlayEffect("common/pop");
    });
}

// The sound's name is captured by value, since the function outlives this call.
std::function<void()> Sounding(std::string sound) {
    return [sound] { PlayEffect(sound); };
}

std::function<void()> Bursting(Ref<ParticleSystem> particles) {
    return [particles] { particles->Play(); };
}

void SwishesWhilePainting(Node host, const Pendravel& engine) {
    constexpr float kPixelsASwish = 260;
    // The engine is held by reference and must outlive the host's frame callback. The distance and
    // the last position live in the closure, hence `mutable`.
    host.EachFrame([&engine, travelled = 0.f, last = Vec2{0}]() mutable {
        const Vec2 finger = Input().pointerPosition();
        const bool painting =
            engine.drawEnabled && Input().pointerHeld() && engine.IsRaycastInsideMask(finger);
        // Travel counts on every frame, painting or not, so a held finger that enters the mask
        // after a long way swishes at once. At 100 pixels a frame the third frame reaches 300,
        // passes 260 and starts again from 0.
        travelled += Distance(std::exchange(last, finger), finger);
        if (painting && (Input().pointerPressed() || travelled > kPixelsASwish)) {
            PlayEffect("common/brush");
            travelled = 0;
        }
    });
}

}  // namespace playhouse
