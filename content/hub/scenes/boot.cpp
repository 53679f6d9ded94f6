/*
 * Builds the boot scene: service components on the camera, and a canvas where the title drops in
 * while five treats pop up one by one.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/hub/scenes/scenes.h"
#include "shell/boot/turn_ui_type.h"
#include "shell/bridge/notifications_manager.h"
#include "shell/bridge/service.h"

namespace playhouse::hub {
namespace {

/// An arch over the cottage, one treat for each game.
constexpr Vec2 kTreats[] = {{0, 230}, {-190, 180}, {190, 180}, {-292, -4}, {292, -4}};

void Treat(Node canvas, int game) {
    const Vec2 place = kTreats[game];
    const Node treat = canvas.Picture(fmt::format("Treat{}", game + 1), {"hub/boot/treats", game});
    // Leans the treats outwards with their distance from the middle: x = 190 gives -7.6 degrees, x
    // = -190 gives 7.6, and the middle one stays upright.
    treat.At(place).Turn(-place.x / 25);
    // The treats follow each other by a quarter of a second, the first at 0.5 s and the fifth at
    // 0.5 + 4 * 0.25 = 1.5 s.
    treat.Animate()
        .State("Appear", Clip().With(PopIn(), 0.5f + 0.25f * game))
        .Then("Float")
        .State("Float", Bob(10, 1.6f));
}

}  // namespace

void Boot(Node scene) {
    scene.MainCamera().With<Service>().With<TurnUItype>().With<NotificationsManager>();

    const Node canvas = scene.Canvas("Canvas");
    canvas.Picture("Background", "hub/boot/background");
    for (int game = 0; game < std::ssize(kTreats); ++game) Treat(canvas, game);

    const Node title = canvas.Picture("Title", "hub/title").At(0, 480);
    // The shift is counted from the title's own place, so it falls from 380 above and ends exactly
    // there.
    title.Plays(Clip(0.9f).Shift({{0, {0, 380}}, {0.9f, {0, 0}, Ease::OutBounce}}));
    title.Particles("Twinkles", Twinkles({680, 240}));
    canvas.Picture("Spinner", "common/progress/spinner").At(0, -540).Plays(Spin(1.5f));
}

}  // namespace playhouse::hub
