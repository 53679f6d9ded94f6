#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace playhouse {

/// Each particle draws its own value between the two.
struct Spread {
    Spread(float both = 0) : least(both), most(both) {}
    Spread(float low, float high) : least(low), most(high) {}

    float least, most;
};

/// The recipe of an effect, in pixels, seconds and degrees. Written with designated initialisers.
struct Emitter {
    std::vector<Sprite> sprites;  ///< Each particle takes one,
    std::vector<Color> colors;    ///< and one of these, if there are any.
    int burst = 0;                ///< At once, on playing.
    float rate = 0;               ///< A second, while playing.
    float duration = 1;           ///< Of the playing, unless it loops.
    bool loop = false;
    bool playOnEnable = false;
    Vec2 area{0};  ///< The box about the object in which particles are born.
    Spread life = 1;
    Spread direction{0, 360};  ///< 90 is up. It turns with the object.
    Spread speed = 200;
    Spread size = 40;  ///< The longer side.
    float endScale = 1;
    Spread angle = 0;
    Spread spin = 0;
    Vec2 gravity{0};      ///< Down is (0, -900), however the object is turned.
    float drag = 0;       ///< The share of its speed that a particle loses in a second, roughly.
    float fadeIn = 0.1f;  ///< Shares of its life.
    float fadeOut = 0.3f;
    bool followObject = false;  ///< Whether particles already born move with the object.
    bool realTime = false;      ///< Runs on while the time scale is 0.
};

/// Particles, drawn in their object's place in the tree. `color` is the start colour of those yet to be born.
/// They have a chance of their own, so effects never change what the rules draw.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(Emitter recipe = {}) : emitter(std::move(recipe)) {}

    Emitter emitter;
    /// While false, it plays without giving birth.
    bool emitting = true;

    // These act on the systems below this one as well.
    /// Begins again, unless it loops and is playing.
    void Play();
    /// Lets the living particles finish.
    void Stop();
    void Clear();

    bool playing() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawList& list, const Affine& toWorld) override;

protected:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    /// In the object's own space if it follows the object, and otherwise in the world's, counted in pixels.
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin;
        std::size_t sprite;
        Color color;
    };

    void Begin();
    void Emit(float seconds);
    Particle Born() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float played_ = 0;
    float owed_ = 0;  ///< Particles that are due to be born.
};

}  // namespace playhouse
