/*
 * Assembles the salon screen around two components on the camera, the gameplay controller and the
 * guide. The builders receive one or both and store their nodes in them, so both must exist first.
 * Things on the canvas are added from back to front, with the tutorial layer last. The pointer
 * comes after the trays, and is then shared with the guide's tools.
 */
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/tattoo/scenes/cast.h"
#include "content/tattoo/scenes/progress_bar.h"
#include "content/tattoo/scenes/salon_parts.h"
#include "content/tattoo/scenes/scenes.h"

namespace playhouse::tattoo {
namespace {

using Gameplay = TattooSalonGameplay;

void TopButtons(const Stage& stage, Gameplay& salon) {
    HomeAndMoreGames(stage, salon);
    salon.ButtonNext = NextButton(stage.top).OnClick(salon, &Gameplay::ButtonNextClicked).Hidden();
    salon.ButtonErase = RoundButton(stage.top, "ButtonErase", Icon::Eraser)
                            .At(-318, 476)
                            .Plays(PopIn())
                            .OnClick(salon, &Gameplay::ButtonEraseTattooClicked)
                            .Hidden();
}

/// A state of the pointer that shows the hand, or the ring, or neither.
Clip Showing(float seconds, bool hand, bool ring) {
    return Clip(seconds).On("Ring").Show({{0, ring}}).On("Hand").Show({{0, hand}});
}

Node Pointer(Node tutorial) {
    const Node pointer = tutorial.Group("HandPointer");
    pointer.Picture("Ring", "tattoo/target_ring").Plays(Spin(6).With(Pulse(0.12f, 1)));
    BusyHand(pointer, "Hand", "pointerDown");

    // The hand ends where it began, so the loop has no jump.
    const Keys<Vec2> rub{
        {0, {-70, 70}}, {0.35f, {70, 30}}, {0.7f, {-70, -20}}, {1.05f, {70, -70}}, {1.6f, {-70, 70}}};
    // The pull ends far from its start; the Step key holds it there until 1.5 s and then snaps it
    // back for the next round.
    const Keys<Vec2> peel{{0.3f, {0, 0}}, {1.2f, {-220, 240}}, {1.5f, {0, 0}, Ease::Step}};
    const Keys<Vec2> tap{{0, {0, 0}}, {0.25f, {0, 40}}, {0.5f, {0, 0}}, {0.75f, {0, 40}}, {1, {0, 0}}};
    // "HandPointer" mirrors the hand vertically. The two looping states set the upright scale
    // themselves, so they do not depend on which state played before.
    const Keys<Vec2> upright{{0, {1, 1}}}, fromAbove{{0, {1, -1}}};
    pointer.Animate()
        .State("default", Showing(0, false, false))
        .State("HandPointerApplyStencil", Showing(1.6f, true, false).Move(rub).Stretch(upright).Loop())
        .State("HandPointerPeelOffStencil", Showing(1.5f, true, false).Move(peel).Stretch(upright).Loop())
        .State("Circle", Showing(0, false, true))
        .State("HandPointer", Showing(1.4f, true, false).Move(tap).Stretch(fromAbove))
        .Then("default");
    return pointer;
}

}  // namespace

void Salon(const Stage& stage) {
    Gameplay& salon = stage.camera.Add<Gameplay>();
    SalonGuide& guide = stage.camera.Add<SalonGuide>();
    guide.gameplay = salon;

    CloseUps(stage.canvas, salon);
    StencilOnSkin(stage.canvas, salon);
    guide.ring =
        stage.canvas.Picture("SpotLeft", "tattoo/target_ring").Plays(Pulse(0.25f, 0.8f, 0.55f)).Hidden();
    salon.progressBar = UprightBar(stage.canvas, kRightEdgeLow, kSmaller);
    Machine(stage.canvas, salon, guide);

    StencilTray(stage.menus, salon, guide);
    InkTray(stage.menus, salon);
    ToolTray(stage.menus, salon, guide);
    TopButtons(stage, salon);

    const Node tutorial = stage.canvas.Layer("Tutorial");
    salon.animTutorial = Pointer(tutorial);
    // Needs both the pointer from the line above and a filled `guide.tools`, so it has to stay
    // after the builders that receive the guide.
    for (const Ref<Cotton_RemoveTattoo>& tool : guide.tools) tool->tutorialAnim = salon.animTutorial;
    guide.hand = Hand(tutorial, "Guide").Hidden();
}

}  // namespace playhouse::tattoo
