#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace playhouse {

class Pendravel;

// Recipes for `Node::Particles`. Each is a value, to be adjusted as a scene needs.

/// A burst of confetti, stars and hearts that fills the screen.
Emitter Confetti();
/// A ring of stars flying out from a point: something small went well.
Emitter StarBurst(float speed = 420);
/// Sparkles that come and go over an area, for as long as they are shown.
Emitter Twinkles(Vec2 area, float rate = 6);
/// Soft clouds, for dust and for things that appear or vanish.
Emitter Puffs(Color color = kWhite);

/// The end of a level: confetti and stars, which begin when played.
Node Celebration(Node parent, std::string name = "Celebration");

/// Gives something that is not a button an answer to a finger: its picture, a descendant that otherwise
/// plays `idle`, wobbles like jelly.
void WobblesWhenTouched(Node thing, Node picture, Clip idle = Clip());

/// For `Clip::Call` and `Node::OnClick`: plays a sound that obeys the game's sound switch, or plays
/// particles.
std::function<void()> Sounding(std::string sound);

/// Swishes as a finger paints with `engine`: at the press, and again after each stretch of travel.
void SwishesWhilePainting(Node host, const Pendravel& engine);
std::function<void()> Bursting(Ref<ParticleSystem> particles);

}  // namespace playhouse
