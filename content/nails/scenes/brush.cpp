/*
 * Shows what the player paints with: the bottle in use, the brush under the finger and a hint for
 * a bare nail. The bottle and the brush read the paint objects every frame, so they follow a
 * change whoever makes it. They hold those objects by reference, which must therefore outlive the
 * canvas.
 */
#include "content/nails/scenes/brush.h"

#include "content/common/hints.h"
#include "content/nails/scenes/parts.h"
#include "framework/sound/sound_managers.h"

namespace playhouse::nails {

Node PolishBottle(Node tile) {
    // The liquid lies under the bottle, and only the liquid is returned, so tinting it leaves the
    // bottle's own colours alone.
    const Node liquid = tile.Picture("Liquid", "nails/polish/liquid").Scale(0.72f);
    tile.Picture("Bottle", "nails/polish/bottle").Scale(0.72f);
    return liquid;
}

void BottleInUse(Node canvas, const PaintSetUp& paints) {
    const Node stand = canvas.Group("BottleInUse").At(0, 585).Scale(1.4f);
    stand.Picture("Glow", "common/glow").Scale(0.8f);
    const Node afloat = stand.Group("Afloat").Plays(Bob(4).With(Sway()));
    const Node plain = afloat.Group("Plain"), liquid = PolishBottle(plain);
    const Node fancy = afloat.Picture("Fancy", {}).Fit(122, 122);
    afloat.EachFrame([=, &paints] {
        // A pattern icon decides which bottle shows. Plain is set first, because fancy is then
        // made its opposite.
        plain->SetActive(!paints.patternIcon());
        liquid.Tint(ToColor(paints.paintEngine->paintColor));
        fancy->SetActive(!plain->activeSelf());
        fancy.Get<Image>().sprite = paints.patternIcon();
    });
    // The pair changes when either the pattern or the colour does, so both kinds of choice are
    // cheered.
    CheersOnChange(stand,
                   [&paints] { return std::pair(paints.patternIcon(), paints.paintEngine->paintColor); });
}

void Brush(Node canvas, const Pendravel& engine) {
    const Node brush = canvas.Group("Brush").Turn(-30).Hidden();
    const Node tip = brush.Picture("Tip", "nails/polish/brush_tip").At(0, 108);
    brush.Picture("Handle", "nails/polish/brush").At(0, 108);
    brush.Particles("Shine", Twinkles({70, 70}, 14));

    SwishesWhilePainting(canvas, engine);
    // Runs on the canvas, which stays active while this switches the brush on and off.
    canvas.EachFrame([=, &engine] {
        const bool painting = engine.drawEnabled && Input().pointerHeld() &&
                              engine.IsRaycastInsideMask(Input().pointerPosition());
        brush->SetActive(painting);
        brush->SetPosition(Input().pointerInWorld());
        // White leaves the tip's picture as it is, since a pattern has no single colour to show.
        tip.Tint(engine.drawMode == DrawMode::Pattern ? kWhite : ToColor(engine.paintColor));
    });
}

void StrokeHint(Node nail) {
    // A nail that already has a texture has been painted, and needs no hint.
    if (Salon().nailTextures.at(Salon().currentFingerIndex)) return;
    const Node hint = nail.Group("Hint").Plays(Bob(130, 1.6f));
    BusyHand(hint, "Hand", "pointerDown");
    hint.EachFrame([hint] {
        if (Input().pointerPressed()) hint.Hidden();
    });
}

}  // namespace playhouse::nails
