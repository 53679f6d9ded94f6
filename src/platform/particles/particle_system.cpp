/*
 * Runs and draws the particles of an effect. Begin starts a run, OnAnimate ages and moves the
 * living particles and then has Emit add new ones, and Draw shows them in the space in which Born
 * placed them. playing_ governs births alone, so after Stop the living particles still move and
 * fade. owed_ carries fractions of a birth from frame to frame, which keeps the rate independent
 * of frame length.
 */
#include "platform/particles/particle_system.h"

#include "platform/app.h"
#include "platform/core/chance.h"
#include "platform/render/draw_list.h"

namespace playhouse {
namespace {

struct ParticleChance : Chance {
    ParticleChance() : Chance(App::Current().settings().seed + 1) {}

    float Within(Spread spread) { return Float(spread.least, spread.most); }
};

// Goes down the whole tree; an object without a system does not end the descent.
void EachSystem(const Object& object, const std::function<void(ParticleSystem&)>& act) {
    if (const Ref<ParticleSystem> system = object.Get<ParticleSystem>()) act(*system);
    for (const auto& child : object.childList()) EachSystem(*child, act);
}

float Opacity(const Emitter& emitter, float shareOfLife) {
    // With a fade-in of 0.1, a particle at 0.05 of its life is half opaque. A length of 0 means no
    // fade, and avoids a division by zero.
    const auto ramp = [](float share, float length) { return length > 0 ? Clamp01(share / length) : 1; };
    return ramp(shareOfLife, emitter.fadeIn) * ramp(1 - shareOfLife, emitter.fadeOut);
}

}  // namespace

void ParticleSystem::Play() {
    EachSystem(object(), &ParticleSystem::Begin);
}

void ParticleSystem::Stop() {
    EachSystem(object(), [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear() {
    EachSystem(object(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Begin() {
    if (playing_ && emitter.loop) return;
    playing_ = true;
    played_ = 0;
    // The burst is only owed here; the next Emit bears it.
    owed_ = emitter.burst;
}

void ParticleSystem::OnEnable() {
    if (emitter.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::OnAnimate() {
    const float seconds = emitter.realTime ? Time().realDelta() : Time().delta();
    // Exponential, so two short frames slow a particle as much as one long one. A drag of 1 keeps
    // about 0.37 of the speed after a second.
    const float kept = std::exp(-emitter.drag * seconds);
    const float turn = emitter.followObject ? object().worldRotation() : 0;
    // Particles that follow the object live in its turned space, so gravity is turned back first.
    // For an object turned by 90, (0, -900) becomes (-900, 0), which the object's turn makes (0,
    // -900) again.
    const Vec2 gravity = Affine::Of({}, -turn, Vec2{1}).Turn(emitter.gravity);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Births come last, so newborns are first aged and moved in the next frame.
    if (playing_) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    for (owed_ += emitter.rate * seconds; owed_ >= 1; --owed_) {
        // The debt is paid even while emitting is false, so switching it on again releases no
        // backlog.
        if (emitting) particles_.push_back(Born());
    }
    played_ += seconds;
    if (played_ < emitter.duration) return;
    // Cleared before Begin, which ignores a looping system that is still playing.
    playing_ = false;
    if (emitter.loop) {
        // Begin overwrites owed_ with the burst, so the fraction is saved across it.
        const float remainder = owed_;
        Begin();
        owed_ += remainder;
    }
}

ParticleSystem::Particle ParticleSystem::Born() const {
    ParticleChance& chance = Shared<ParticleChance>();
    const Affine space =
        emitter.followObject ? Affine{} : Affine::Of({}, 0, Vec2{kPixelsPerUnit}) * object().toWorld();
    const Vec2 place{chance.Float(-0.5f, 0.5f), chance.Float(-0.5f, 0.5f)};
    const Vec2 heading = Direction(chance.Within(emitter.direction));
    // The values are drawn in the order written, so reordering them changes what a seed yields.
    // Age starts at 0. An empty sprite list gives index 0, which Draw skips.
    return {
        .position = space * (place * emitter.area),
        .velocity = space.Turn(heading * chance.Within(emitter.speed)),
        .life = chance.Within(emitter.life),
        .size = chance.Within(emitter.size) * Length(space.x),
        .angle = chance.Within(emitter.angle),
        .spin = chance.Within(emitter.spin),
        .sprite = static_cast<std::size_t>(chance.Int(0, std::max<int>(0, std::ssize(emitter.sprites) - 1))),
        .color = emitter.colors.empty() ? color : color * chance.Pick(emitter.colors),
    };
}

void ParticleSystem::Draw(DrawList& list, const Affine& toWorld) {
    const Affine space = emitter.followObject ? toWorld : Affine::Of({}, 0, Vec2{1 / kPixelsPerUnit});
    for (const Particle& particle : particles_) {
        if (particle.sprite >= emitter.sprites.size()) continue;
        const Sprite& sprite = emitter.sprites[particle.sprite];
        const float share = particle.age / particle.life;
        // Scales the longer side to 1: a sprite of 200 by 100 gets halves of 0.5 and 0.25.
        const Vec2 half = sprite.size() / std::max(sprite.size().x, sprite.size().y) / 2.f;
        const Vec2 size{particle.size * Lerp(1.f, emitter.endScale, share)};
        list.Draw(sprite, {-half, half}, space * Affine::Of(particle.position, particle.angle, size),
                  particle.color.WithAlpha(particle.color.a * Opacity(emitter, share)));
    }
}

}  // namespace playhouse
