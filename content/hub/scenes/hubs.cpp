#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/hub/parts/parts.h"
#include "content/hub/scenes/scenes.h"

namespace playhouse::hub {
namespace {

Clip WindowIdle(int game) {
    return Pulse(0.03f, 2.2f + 0.23f * game);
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
    hub.canvas.Picture("Axle", "hub/menu2/axle_star").At(0, -100).Plays(Sway(8, 3.2f));
    GameButtons(hub, {.places = {{0, 162}, {-249, -19}, {249, -19}, {-154, -312}, {154, -312}},
                      .scale = 0.94f,
                      .idle = GondolaIdle});
    Furnish(hub);
}

}  // namespace playhouse::hub
