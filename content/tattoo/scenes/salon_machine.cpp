/*
 * Builds the tattoo machine, which holds a pen and a laser in one body, and connects it to the
 * controller and the guide. Its moving parts poll the machine's dragged state every frame: the nib
 * jitters and the glitter flows only while it is dragged. The droplets live in a separate group on
 * the canvas, so they stay where they were left when the machine moves on.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/tattoo/scenes/salon_parts.h"
#include "games/tattoo/tattoo_machine.h"

namespace playhouse::tattoo {
namespace {

constexpr Vec2 kNibPlace{15, -18};
constexpr Vec2 kNibStroke{2.6f, -3.1f};

/// What tracing leaves on the skin is soap bubbles.
Object& Droplet(Node holder) {
    // A droplet pops in, then pulses in "wait" until something plays "hide".
    const Node drop = holder.Picture("Droplet", "tattoo/salon/droplet");
    drop.Animate()
        .State("appear", PopIn())
        .Then("wait")
        .State("wait", Pulse(0.1f, 1.6f))
        .State("hide", PopOut(0.8f));
    return drop;
}

Node Pen(Node body, TattooSalonGameplay& salon, TattooMachine& machine) {
    const Node pen = body.Group("Pen");
    const Node nib = pen.Picture("Nib", "tattoo/salon/machine_needle").At(kNibPlace);
    nib.EachFrame([nib, &machine] {
        // Switches every two frames: drawn in on frames 0 and 1, out on 2 and 3, and so on. When
        // not dragged, the nib is put back at its resting place.
        const bool drawnIn = machine.dragged() && Time().frame() / 2 % 2 == 0;
        nib.At(drawnIn ? kNibPlace + kNibStroke : kNibPlace);
    });
    pen.Picture("Barrel", "tattoo/salon/machine").At(115, -134);
    salon.tattooMachineInkColor = pen.Picture("Ink", "tattoo/salon/machine_ink").At(119, -29).Hidden();
    salon.tattooMachineInkBottle =
        pen.Picture("InkBottle", "tattoo/salon/machine_ink_bottle").At(122, -34).Hidden();
    return pen;
}

Node Laser(Node body) {
    const Node laser = body.Group("Laser").Hidden();
    laser.Picture("Glow", "tattoo/salon/laser_glow");
    laser.Picture("Barrel", "tattoo/salon/laser").At(133, -150);
    // Switching off scales the glow to 0 and leaves the barrel in view.
    laser.Animate()
        .State("LaserOff", Clip().On("Glow").Scale({{0, 0}}))
        .State("LaserOn", Clip(0.2f).On("Glow").With(Pulse(0.25f, 0.2f)).Loop());
    return laser;
}

}  // namespace

void Machine(Node canvas, TattooSalonGameplay& salon, SalonGuide& guide) {
    // Created before the machine, so droplets lie behind it.
    const Node drops = canvas.Group("Droplets");
    const Node tip = canvas.Group("TattooMachine").At(150, -190).Hidden();
    TattooMachine& machine = tip.Add<TattooMachine>();
    machine.gameplay = salon;
    machine.TestPointNeedle = tip.Group("TestPointNeedle");
    machine.brushNeedle = Texture::Load("tattoo/salon/brush_needle");
    machine.BloodHolder = drops;
    // The function itself is handed over, so a droplet can be built whenever one is needed, under
    // a holder given then.
    machine.BloodPref = Droplet;

    const Node glitter = tip.Particles("Glitter", Twinkles({50, 50}, 12));
    glitter.EachFrame([glitter, &machine] { glitter.Get<ParticleSystem>().emitting = machine.dragged(); });

    const Node body = tip.Group("Body");
    body.Animate().State("Arriving", PopIn()).State("Taken", Squash());
    // "Taken" restarts from time 0, so each new press squashes the body again.
    tip.On(Gesture::Down, [body](const PointerEvent&) {
        body.Animate().Play("Taken", 0);
        PlayEffect("common/pop");
    });
    machine.pen = Pen(body, salon, machine);
    machine.animLaser = Laser(body);
    // The grip lies around the barrels rather than the needle point, which is at the origin of
    // `tip`.
    guide.machineGrip = tip.TouchArea("Grip", {280, 300}).At(115, -130);
    salon.tattooMachine = machine;
}

}  // namespace playhouse::tattoo
