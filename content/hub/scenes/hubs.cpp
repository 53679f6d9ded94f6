#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/hub/parts/parts.h"
#include "content/hub/scenes/scenes.h"

namespace playhouse::hub {
namespace {

/// The five take turns to hop, as if each wanted to be picked.
Clip WindowIdle(int game) {
    constexpr float kTurnSeconds = 1.3f;
    const Clip hop =
        Squash(0.7f).Shift({{0.15f, {0, 0}}, {0.38f, {0, 16}, Ease::Out}, {0.6f, {0, 0}, Ease::In}});
    return Clip(5 * kTurnSeconds).Loop().With(hop, 0.4f + game * kTurnSeconds);
}

Clip GondolaIdle(int game) {
    return Sway(2.5f, 2.8f + 0.21f * game).With(Bob(5, 2.8f + 0.21f * game));
}

}  // namespace

void Playhouse(Node scene) {
    const Hub hub = OpenHub(scene, "hub/menu/background");
    GameButtons(hub, {.places = {{0, 186}, {-152, -146}, {152, -146}, {-152, -426}, {152, -426}},
                      .idle = WindowIdle});
    Furnish(hub);
}

void FerrisWheel(Node scene) {
    const Hub hub = OpenHub(scene, "hub/menu2/background");
    hub.canvas.Particles("Stars", Twinkles({780, 500}, 4)).At(0, 400);
    // It smiles like the game buttons around it, so a finger on it gets an answer too.
    const Node axle = hub.canvas.TouchArea("Axle", {180, 180}).At(0, -100);
    WobblesWhenTouched(axle, axle.Picture("Picture", "hub/menu2/axle_star"), Sway(8, 3.2f));
    GameButtons(hub, {.places = {{0, 162}, {-249, -19}, {249, -19}, {-154, -312}, {154, -312}},
                      .scale = 0.94f,
                      .idle = GondolaIdle});
    Furnish(hub);
}

}  // namespace playhouse::hub
