/*
 * Builds the candy floss machine and the clips that carry it from its arrival to its exit. Machine
 * makes the parts first and then the states, whose clips find the parts by paths such as
 * Body/Jar/Lid, so the names in Body and in the clips must agree. Arrival and the tutorial pass on
 * to Waiting, and ScaleUp passes on to Running. Two hooks that run each frame keep the colours in
 * step with the chosen flavour and the hopper in step with the stick's progress.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/cotton/scenes/parts.h"
#include "framework/game/animation_events.h"

namespace playhouse::cotton {
namespace {

// The machine stands at this point and its body is shifted back by the same amount, so the parts
// keep their parent's coordinates while the machine scales about a point low down. The switch at y
// -192 is 208 above the pivot, which brings it back to -192 at full scale.
constexpr Vec2 kPivot{0, -400};
// Arrival holds this scale and ScaleUp starts from it, so the change between the two does not
// show.
constexpr float kIdleScale = 0.92f;
// Shared by the switch and the hint's hand, so that the hand stays on the switch if it is moved.
constexpr Vec2 kSwitchPlace{162, -192};
// Nine places along an arch from left to right. The order matters, as the clips light the bulbs
// one after another in it.
constexpr Vec2 kBulbs[] = {{-214, -60}, {-206, 10}, {-162, 66}, {-86, 92}, {0, 98},
                           {86, 92},    {162, 66},  {206, 10},  {214, -60}};

// The values are frames in the sheet of faces, so their order must follow the sheet.
enum Face { kAsleep, kAwake, kHungry, kDelighted };

Sprite FaceOf(Face face) {
    return {"cotton/machine/faces", face};
}

/// A ring is a few like tufts spaced evenly around its middle, which is clear. Each tuft is drawn from two
/// small pictures, a puff and a wisp beside it, placed from the ring's centre, so that the clear middle is
/// never drawn.
struct Ring {
    int tufts;
    Vec2 puff,
        wisp;  ///< The first tuft's, from the ring's centre to each picture's, in the pictures' pixels.
};
// A ring's index here is part of its pictures' file names, so reordering the rings means renaming
// files. The tufts add up to 19, which makes 38 pictures.
constexpr std::array<Ring, 7> kRings{{{2, {61, 48}, {-20, 102}},
                                      {2, {91, -44}, {111, 75}},
                                      {2, {-8, -142}, {137, -89}},
                                      {3, {-140, -97}, {-33, -191}},
                                      {3, {-169, 102}, {-216, -50}},
                                      {3, {32, 233}, {-147, 202}},
                                      {4, {250, 102}, {145, 239}}}};

// For example, plain, 0 and puff give cotton/machine/floss_plain_0_puff.
Sprite FlossOf(std::string_view kind, int ring, std::string_view part) {
    return fmt::format("cotton/machine/floss_{}_{}_{}", kind, ring, part);
}

/// The rings are drawn as seen from above, and turn inside a parent that lays them flat.
void Floss(Node body, Gameplay& scene) {
    // Clear until ScaleUp fades it in; Finished fades it out again.
    const Node floss = body.Group("Floss").Alpha(0);
    const Node haze = floss.Picture("Haze", "cotton/machine/haze").At(0, -396);
    for (int index = 0; index < std::ssize(kRings); ++index) {
        const Ring& ring = kRings[index];
        const Node flat = floss.Group("Flat").At(0, -412 + 3 * index).Scale(1, 0.36f);
        // Puts each new ring directly after the haze and so behind the rings made before it. The
        // final order is the haze, then ring 6 down to ring 0 in front.
        flat->SetSiblingIndex(1);
        // The first ring takes 0.7 seconds for a round and the last 0.7 + 6 * 0.25 = 2.2, so the
        // rings slide past one another.
        const Node turning = flat.Group("Ring").Plays(Spin(0.7f + 0.25f * index));
        // In a ring of three the groups are turned by 0, -120 and -240 degrees, and each carries
        // its puff and wisp round with it.
        for (int tuft = 0; tuft < ring.tufts; ++tuft) {
            // The tufts go round clockwise, as they are numbered.
            const Node placed = turning.Group("Tuft").Turn(-360.f * tuft / ring.tufts);
            for (const auto& [part, from] : {std::pair{"puff", ring.puff}, {"wisp", ring.wisp}}) {
                // The three lists run in parallel: an index in either list of sprites belongs to
                // the image at the same index in CottonImages. Anything added here must go into
                // all three.
                scene.WhiteCottonSprites.push_back(FlossOf("plain", index, part));
                scene.MagicCottonSprites.push_back(FlossOf("rainbow", index, part));
                scene.CottonImages.push_back(placed.Picture(part, FlossOf("plain", index, part)).At(from));
            }
        }
    }
    // The haze has no plain and rainbow pictures, so it goes in last, at index 38, where it does
    // not shift the pairs before it.
    scene.CottonImages.push_back(haze);
}

void PouringJar(Node body, Gameplay& scene) {
    const Node jar = Jar(body, "Jar", 0).Scale(0.8f);
    scene.FlavorCream = jar["FlavorCream"];
    scene.JarLabel = jar["Label"];
    scene.JarText = jar["Text/Text 1"];
    scene.PSFlavor = jar["Particle System"];
    // Slower than the fountain of the menu's jar, which throws at 200 to 380. The emitter is
    // copied for the magic grains after this line, so they get the lower speed too.
    scene.PSFlavor->emitter.speed = {40, 160};

    Emitter magic = scene.PSFlavor->emitter;
    magic.colors = {kBerry, kSunshine, kLime, kSky, kGrape};
    scene.PSFlavorMagic = jar.Particles("Magic", magic).At(0, 116);
    scene.psHolder = body.Group("psHolder").Hidden();
}

/// The parts that the rules do not dress follow those that they do.
void FollowTheFlavor(Node body, Gameplay& scene) {
    // The scene is captured by reference and read on each frame, so it must live as long as the
    // body does.
    body.EachFrame([body, &scene] {
        const int flavor = CottonData().SelectedFlavor;
        const bool rainbow = CottonData().rainbow();
        scene.CottonSpriteSugar->sprite = {"cotton/machine/sugar", rainbow};
        // The selected flavour counts from one and the lids from zero: flavour 3 shows lid 2. A
        // value of 0 would give -1 and is held at lid 0.
        body["Jar/Lid"].Get<Image>().sprite = {"cotton/jar/lids", std::max(flavor - 1, 0)};
        for (const char* part : {"Tube", "Pour", "Nozzle"})
            body[part].Tint(rainbow ? kLilac : scene.PSFlavor->color);
    });
}

/// The hopper empties as the candy grows, which tells how much stirring is left.
void DrainWithTheStick(Node body, Gameplay& scene) {
    body["Sugar"].EachFrame([&scene] {
        // The stick is looked up when the frame runs and not while building, so the machine can be
        // built before it, as Make does. It must be set by the first frame.
        const float used = scene.cottonStick->progress();
        // Nothing is written while progress is zero, because Arrival is then filling the same
        // picture; writing 1 - 0 would show a full hopper before the jar has poured. At a progress
        // of 0.25 the hopper is three quarters full.
        if (used > 0) scene.CottonSpriteSugar->fillAmount = 1 - used;
    });
}

Node Body(Node machine, Gameplay& scene) {
    const Node body = machine.Group("Body").At(-kPivot);
    body.Picture("Housing", "cotton/machine/body").At(0, -185);
    // Tube, pour, sugar and nozzle start with a fill of 0, so the machine looks empty until
    // Arrival fills them in turn.
    body.Picture("Tube", "cotton/machine/tube_sugar").At(-230, 30).Filled(FillMethod::Downwards, 0);
    body.Picture("Pour", "cotton/machine/pour").At(0, 330).Filled(FillMethod::Downwards, 0);
    scene.CottonSpriteSugar =
        body.Picture("Sugar", {"cotton/machine/sugar", 0}).At(0, 222).Filled(FillMethod::Upwards, 0);
    // Comes after the sugar, so that the glass lies in front of it.
    body.Picture("Hopper", "cotton/machine/hopper_glass").At(0, 225);
    body.Picture("Face", FaceOf(kAsleep)).At(0, -16);
    body.Picture("Needle", "cotton/machine/needle").At(-158, -198).Turn(60);
    body.Picture("Pinwheel", "cotton/machine/pinwheel").At(316, 190);
    const Node bulbs = body.Group("Bulbs");
    for (const Vec2 place : kBulbs) bulbs.Picture("Bulb", "cotton/machine/bulb").At(place).Tint(kClearWhite);
    Floss(body, scene);
    body.Picture("Nozzle", "cotton/machine/pour").At(0, -300).Scale(0.45f).Filled(FillMethod::Downwards, 0);
    body.Picture("Spinner", {"cotton/machine/spinner", 0}).At(0, -365);
    PouringJar(body, scene);

    const Node button =
        body.Button("ButtonMachineOn", {"cotton/machine/switch", 0}).At(kSwitchPlace).TakesHits(190);
    scene.ButtonMachineOn = button.OnClick(scene, &Gameplay::ButtonMachineOnClicked);
    // The switch does not answer taps until it is made interactable, so a tap during the arrival
    // does nothing.
    scene.ButtonMachineOn->interactable = false;
    BusyHand(body.Group("Hint").At(kSwitchPlace).Alpha(0), "Hand");
    FollowTheFlavor(body, scene);
    DrainWithTheStick(body, scene);
    return body;
}

/// The machine rolls in asleep, is woken by the jar and fed, and the sugar finds its way to the spinner.
Clip Arrival(Node body, Gameplay& scene) {
    // The cues that several tracks share, in seconds. Moving one shifts the jar, lid, streams,
    // face and sounds tied to it together, but the plain numbers between them stay put and must
    // still come in rising order.
    constexpr float kJarComes = 1.2f, kLidOff = 2.2f, kPours = 3.2f, kPoured = 5.6f, kJarGoes = 7, kEnd = 8;
    constexpr Vec2 kAway{620, 250}, kBeside{230, 400}, kAbove{92, 470};
    Clip clip(kEnd);
    clip.With(SlideIn({900, 0}, 1)).Scale({{0, kIdleScale}});
    clip.On("Body/Face")
        .Swap({{0, FaceOf(kAsleep)},
               {1.8f, FaceOf(kAwake)},
               {2.8f, FaceOf(kHungry)},
               {kPoured, FaceOf(kDelighted)},
               {7.6f, FaceOf(kAwake)}});
    // The jar comes to rest beside the hopper, rises above it to pour, and returns the same way.
    // It rocks between 115 and 135 degrees while pouring and is upright again at 6.4, before it
    // leaves.
    clip.On("Body/Jar")
        .Move({{kJarComes, kAway},
               {2, kBeside, Ease::OutBack},
               {2.5f, kBeside},
               {kPours, kAbove},
               {kPoured + 0.2f, kAbove},
               {6.4f, kBeside},
               {kJarGoes, kBeside},
               {7.6f, kAway, Ease::InBack}})
        .Turn({{2.5f, 0}, {kPours, 115}, {4, 125}, {4.8f, 115}, {kPoured + 0.2f, 135}, {6.4f, 0}});
    clip.On("Body/Jar/Lid")
        .Shift({{kLidOff, {0, 0}}, {2.7f, {120, 240}, Ease::Out}})
        .Turn({{kLidOff, 0}, {2.7f, -140}})
        .Fade({{2.45f, 1}, {2.7f, 0}});
    clip.On("Body/Jar/FlavorCream").Fade({{kPours, 1}, {kPoured, 0, Ease::In}});
    // The stream takes 0.2 seconds to reach down and the hopper starts to fill only then. At the
    // end it is cut off within a hundredth of a second.
    clip.On("Body/Pour").Fill({{kPours, 0}, {kPours + 0.2f, 1}, {kPoured, 1}, {kPoured + 0.01f, 0}});
    clip.On("Body/Sugar").Fill({{kPours + 0.2f, 0}, {kPoured, 1, Ease::Linear}});
    // Overlaps the end of the pouring and is full at 6.8, the very moment the nozzle begins to
    // run, so the sugar seems to pass from one to the other.
    clip.On("Body/Tube").Fill({{5.2f, 0}, {6.8f, 1, Ease::Linear}});
    clip.On("Body/Nozzle").Fill({{6.8f, 0}, {7.1f, 1}});
    // The bulbs come on 0.2 seconds apart: the first at 5.6, the ninth at 7.2 and fully lit at
    // 7.35, inside the clip's eight seconds.
    for (int n = 0; const Ref<Object>& bulb : body["Bulbs"]->children()) {
        const float lit = 5.6f + 0.2f * n++;
        clip.On(*bulb).Fade({{lit, 0}, {lit + 0.15f, 1}});
    }
    return clip.Call(0.01f, Sounding("common/slide"))
        .Call(kLidOff, Sounding("common/pop"))
        .Call(kPours, [&scene] { scene.PSFlavor->Play(), scene.PSFlavorMagic->Play(); })
        .Call(kPoured, [&scene] { scene.PSFlavor->Stop(), scene.PSFlavorMagic->Stop(); })
        .Call(kPoured, Sounding("common/sparkle"))
        .Event(kEnd, "InsertFlavorAnimationFinished");
}

Clip Waiting() {
    return Clip(1.2f).Loop().On("Body/ButtonMachineOn").With(Pulse(0.15f));
}

// Does not loop, so that it can pass on to Waiting. Its 4.8 seconds are four of Waiting's 1.2, so
// the change falls between two pulses of the switch.
Clip Tutorial() {
    constexpr float kSeconds = 4.8f;
    return Clip(kSeconds)
        .With(Waiting())
        .On("Body/Hint")
        .Fade({{0, 0}, {0.2f, 1}, {kSeconds - 0.2f, 1}, {kSeconds, 0}});
}

Clip ScaleUp() {
    Clip clip(1);
    clip.Scale({{0, kIdleScale}, {0.6f, 1, Ease::OutBack}});
    // The press may come in the middle of the tutorial or of a pulse, so the hand is cleared and
    // the switch is set back to its full size.
    clip.On("Body/Hint").Fade({{0, 0}});
    clip.On("Body/ButtonMachineOn").Scale({{0, 1}}).Swap({{0, {"cotton/machine/switch", 1}}});
    clip.On("Body/Face").Swap({{0, FaceOf(kDelighted)}});
    // Ends at -50, where both Running and Finished take the needle up.
    clip.On("Body/Needle").Turn({{0, 60}, {1, -50}});
    clip.On("Body/Pinwheel").Turn({{0, 0}, {1, -180, Ease::In}});
    clip.On("Body/Floss").With(FadeIn(1));
    return clip.Event(1, "MachineStartingAnimationFinished");
}

Clip Running(Node body) {
    constexpr float kSeconds = 0.9f, kBeat = 0.05f;
    Clip clip(kSeconds);
    // The first and last keys are equal, here and for the needle, so the loop closes without a
    // jerk.
    clip.Loop().Stretch({{0, {1, 1}}, {kSeconds / 2, {1.008f, 0.99f}}, {kSeconds, {1, 1}}});
    clip.On("Body/Pinwheel").With(Spin(kSeconds));
    clip.On("Body/Needle").Turn({{0, -50}, {0.2f, -38}, {0.4f, -54}, {0.7f, -42}, {kSeconds, -50}});

    // Gives 0.9 / 0.05 = 18 beats, six full rounds of the three spinner pictures. A length that is
    // not a whole number of rounds would make the spinner skip at the seam.
    Keys<Sprite> turns;
    for (int beat = 0; beat * kBeat < kSeconds; ++beat)
        turns.push_back({beat * kBeat, {"cotton/machine/spinner", beat % 3}});
    clip.On("Body/Spinner").Swap(turns);
    // A running light: bulbs 0, 3 and 6 are lit for the first 0.3 seconds, 1, 4 and 7 for the
    // next, 2, 5 and 8 for the last.
    for (int n = 0; const Ref<Object>& bulb : body["Bulbs"]->children()) {
        const float lit = 0.3f * (n++ % 3);
        clip.On(*bulb).Fade({{0, 0}, {lit, 1, Ease::Step}, {lit + 0.3f, 0, Ease::Step}});
    }
    return clip;
}

Clip Finished() {
    Clip clip(2.2f);
    // The machine waits 1.2 seconds, while the floss fades and the needle falls back, and then
    // slides for one second, which fills the clip's 2.2.
    clip.With(SlideOut({0, -1150}, 1), 1.2f);
    clip.On("Body/Floss").With(FadeOut(0.8f));
    clip.On("Body/Needle").Turn({{0, -50}, {0.8f, 60}});
    clip.On("Body/Nozzle").With(FadeOut());
    clip.On("Body/Tube").With(FadeOut(0.8f));
    return clip.Call(1.3f, Sounding("common/slide"));
}

}  // namespace

void Machine(Node parent, Gameplay& scene) {
    const Node machine = parent.Layer("MakeCotton").Hidden().Layer("Holder").Group("Machine").At(kPivot);
    // Must come before the states, since Arrival and Running go through the bulbs while their
    // clips are being built.
    const Node body = Body(machine, scene);
    machine.With<AnimationEventsFlower>()
        .Animate()
        .State("GameplayArrivalAnimation", Arrival(body, scene))
        .Then("Waiting")
        .State("Waiting", Waiting())
        .State("MachineTutorial", Tutorial())
        .Then("Waiting")
        .State("ScaleUp", ScaleUp())
        .Then("Running")
        .State("Running", Running(body))
        .State("AddCottonFinished", Finished());
    scene.AnimMiniGames[Gameplay::kMachine] = machine;
}

}  // namespace playhouse::cotton
