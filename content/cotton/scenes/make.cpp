/*
 * Puts the making scene together. Make adds Gameplay to the camera and the decorations script to
 * the bar, then passes them to the builders, which record their nodes there. The order of the
 * calls is also the order of drawing within a layer, and CaptureCopy comes after the builders
 * because it is given a holder from among their nodes.
 */
#include "content/common/effects.h"
#include "content/cotton/scenes/parts.h"
#include "content/cotton/scenes/scenes.h"
#include "framework/capture/capture_cotton_stick_img.h"

namespace playhouse::cotton {
namespace {

// The copy and its camera are moved aside by the same amount, so the camera still faces the copy
// but not the stage itself.
constexpr Vec2 kOffScreen{20, 0};
constexpr Vec2 kOneButtonDown{0, -134};

void CaptureCopy(const Stage& stage, Node decorations) {
    const Node copy = stage.scene.Canvas("CaptureCanvas").At(kOffScreen);
    WithSheen(copy.Picture("Cotton", {"cotton/candy/plain", 0}));
    copy.Group("DecorationsHolder").At(kCandyPlace);
    copy.Group("ToysHolder");

    // Gets both canvases, the real one and the copy, together with the decorations' holder on the
    // real one.
    CaptureCottonStickImg& capture = stage.camera.Add<CaptureCottonStickImg>();
    capture.camera2 = stage.scene.Camera("CaptureCamera").At(kOffScreen);
    capture.canvas2 = copy;
    capture.canvas1 = stage.canvas;
    capture.RTDecorationHolder = decorations;
}

void TopButtons(Node top, Gameplay& scene) {
    scene.ButtonHome = HomeButton(top).OnClick(scene, &Gameplay::btnHomeClicked);
    scene.ButtonNext = NextButton(top).OnClick(scene, &Gameplay::ButtonNextClicked);
    scene.ButtonReplay = RoundButton(top, "ButtonReplay", Icon::Replay)
                             .At(kTopLeft + kOneButtonDown)
                             .OnClick(scene, &Gameplay::ButtonReplayClicked);
    scene.ButtonBack = RoundButton(top, "ButtonBack", Icon::Back)
                           .At(kTopRight + kOneButtonDown)
                           .OnClick(scene, &Gameplay::ButtonBackClicked);
    GemCounter(top);
}

}  // namespace

void Make(const Stage& stage) {
    Gameplay& scene = stage.camera.Add<Gameplay>();
    const Node bar = stage.menus.Layer("DecorationsMenu");
    DecorationsMenuScript& menu = bar.Add<DecorationsMenuScript>();
    menu.Background = stage.canvas["Background"];
    // Gameplay and the bar's own states work on this one script, so it has to be set before the
    // scene is played.
    scene.decorationsMenu = menu;

    const Node making = stage.canvas.Layer("Making");
    Machine(making, scene);
    // The stick gets a layer of its own, added after the machine, so that it is drawn in front of
    // it.
    Stick(making.Layer("Stirring"), scene);
    Candy(making, scene, menu);
    ChoiceMenus(stage.canvas, scene);
    DecorationMenus(bar, menu);
    TopButtons(stage.top, scene);
    CaptureCopy(stage, making["DecorationsHolder"]);

    // Hidden, and set to play when enabled, so showing the node is all it takes to start the
    // confetti.
    const Node confetti = Celebration(stage.canvas).Hidden();
    confetti.Get<ParticleSystem>().emitter.playOnEnable = true;
    scene.psAddCottonFinished = confetti;
}

}  // namespace playhouse::cotton
