/*
 * Builds the scene in which the finished candy is unwrapped and eaten. Eat adds GamepalyEatCotton
 * to the camera and gives it the nodes that it works with, then connects the buttons to its
 * methods. The pictures are added from back to front, from the bag through stick, cotton,
 * wrapping, bow and toys to the crumbs and the hint, so the order of those lines decides what
 * covers what.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/cotton/scenes/parts.h"
#include "content/cotton/scenes/scenes.h"
#include "framework/menu/menu_managers.h"
#include "games/cotton/gamepaly_eat_cotton.h"

namespace playhouse::cotton {
namespace {

// Given in the canvas's coordinates. Both hinges stand here, so this is the point about which the
// halves turn.
constexpr Vec2 kNeck{0, -130};

/// Two halves that swing open about the neck.
Node Wrapping(Node canvas) {
    const Node wrapping = canvas.Group("Wrapping").At(kNeck).Alpha(1);
    Clip unwrap(1);
    // The halves are clear by 0.95 seconds, just after they stop turning at 0.9, so nothing is
    // left to vanish when the clip ends.
    unwrap.Fade({{0.6f, 1}, {0.95f, 0}}).Call(0, Sounding("common/sparkle"));
    for (const auto& [name, side] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
        const Node hinge = wrapping.Group(name);
        // Taking away kNeck undoes the shift of the wrapping. The left half lies at (-150, 310)
        // from the hinge, which is (-150, 180) on the canvas.
        hinge.Picture("Half", fmt::format("cotton/wrapping/{}", name)).At(Vec2{150 * side, 180} - kNeck);
        // Each half first turns three degrees the opposite way, then swings seventy degrees open;
        // the sign of side mirrors the two.
        unwrap.On(hinge).Turn({{0, 0}, {0.12f, 3 * side}, {0.9f, -70 * side}});
    }
    wrapping.Animate().State("Wrapped").State("unwrap", unwrap);
    return wrapping;
}

// A single burst of nine with no loop, so it has to be played anew for another puff. Without a
// fade-in the crumbs are at full strength from the start.
Emitter Crumbs() {
    return {.sprites = {"cotton/particles/tuft", "common/particle/heart"},
            .colors = {kWhite, kBlush},
            .burst = 9,
            .area = {120, 120},
            .life = {0.5f, 0.9f},
            .speed = {150, 420},
            .size = {30, 56},
            .spin = {-160, 160},
            .gravity = {0, -800},
            .fadeIn = 0};
}

Node EndMenu(Node popUps, GamepalyEatCotton& scene) {
    const Node popup = Illustrated(popUps, "EndMenu", "replay");
    AnswerButton(popup, "ButtonReplay", Icon::Replay, -1)
        .OnClick(scene, &GamepalyEatCotton::ButtonReplayClicked);
    AnswerButton(popup, "ButtonHome", Icon::Home, 1).OnClick(scene, &GamepalyEatCotton::ButtonHomeClicked);
    // The celebration starts by itself when the popup is enabled, so showing the menu is enough.
    Celebration(popup).Get<ParticleSystem>().emitter.playOnEnable = true;
    return popup;
}

void Offers(const Stage& stage) {
    // The menu manager is fetched and not added, so it must already be on the canvas when this
    // runs.
    MenuManagerFlower& menus = stage.canvas.Get<MenuManagerFlower>();
    // Negating the y of a top corner gives the bottom corner on the same side. The click sound and
    // the action are two separate handlers on the one button.
    menus.VideoBtn = RoundButton(stage.top, "VideoBtn", Icon::Video)
                         .At(kTopLeft.x, -kTopLeft.y)
                         .OnClick(PlayClick)
                         .OnClick(menus, &MenuManagerFlower::CoinFreeVideo);
    menus.CommentBtn = RoundButton(stage.top, "CommentBtn", Icon::Rate)
                           .At(kTopRight.x, -kTopRight.y)
                           .OnClick(PlayClick)
                           .OnClick(menus, &MenuManagerFlower::commentVideo);
    GemCounter(stage.top);
}

}  // namespace

void Eat(const Stage& stage) {
    const Node canvas = stage.canvas;
    GamepalyEatCotton& scene = stage.camera.Add<GamepalyEatCotton>();
    scene.BiteTex = Texture::Load("cotton/bite");

    scene.ImageBackground = canvas["Background"];
    // The bag, like the bow further down, has no picture yet and is not drawn. Making it now fixes
    // its place in the drawing order, behind the stick.
    scene.ImageCottonBag = canvas.Picture("CottonBag", {}).Size(kBagSize).At(kBagPlace).Undrawn();
    scene.ImageStick = canvas.Picture("Stick", {"cotton/candy/sticks", 0}).At(kStickPlace);
    scene.cottonImage = canvas.RawPicture("Cotton", kScreenSize);
    scene.animCottonWrapping = Wrapping(canvas);
    scene.ImageBow = canvas.Picture("Bow", {}).Size(kBowSize).At(kBowPlace).Undrawn();
    scene.toysImage = canvas.RawPicture("Toys", kScreenSize);
    scene.crumbs = canvas.Particles("Crumbs", Crumbs());
    scene.hint = BusyHand(canvas, "Hint").Hidden();
    scene.ButtonTapToEat = stage.menus.Button("ButtonTapToEat", "cotton/wrapping/eat_button")
                               .At(0, -510)
                               .Plays(Pulse())
                               .OnClick(scene, &GamepalyEatCotton::ButtonTapToEatClicked);

    HomeButton(stage.top).OnClick(scene, &GamepalyEatCotton::ButtonHomeClicked);
    RoundButton(stage.top, "ButtonReplay", Icon::Replay)
        .At(kTopRight)
        .OnClick(scene, &GamepalyEatCotton::ButtonReplayClicked);
    Offers(stage);
    scene.EndMenu = EndMenu(stage.popUps, scene);
}

}  // namespace playhouse::cotton
