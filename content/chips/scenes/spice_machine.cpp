/*
 * Builds the spice scene and one long clip in which a shaker visits the chips in turn and pours
 * over each. SpiceMachine hands the spice layers and the grain emitter to the AddSpicesScene
 * controller, then gathers the timing in `run`, the state "MachineOn". The emitter's color is
 * shared: the jar's filling copies it every frame.
 */
#include "content/chips/scenes/machine.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/machines/add_spices_scene.h"

namespace playhouse::chips {
namespace {

constexpr int kChips = 4;
// When the shaker is over the first chip, how much later over the next, and when the belt takes them away.
constexpr float kFirstChip = 1;
constexpr float kPerChip = 2;
// The last chip's pour starts at 1 + 2 * 3 = 7 and ends at 8, so this leaves 0.4 to spare. More
// chips or a longer kPerChip need a later value.
constexpr float kLeave = 8.4f;

Emitter Grains() {
    return {.sprites = {"chips/spices/grain"},
            .rate = 70,
            .loop = true,
            .area = {50, 4},
            .life = {0.28f, 0.38f},
            .direction = {245, 295},
            .speed = {150, 260},
            .size = {10, 20},
            .gravity = {0, -900}};
}

}  // namespace

void SpiceMachine(const Stage& stage) {
    AddSpicesScene& scene = stage.camera.Add<AddSpicesScene>();
    scene.SpritesTask = Sheet("chips/spices/tasks");
    // Tomato, cheese, chilli, onion, salt, mushroom, lime and shrimp.
    scene.spiceColor = {Rgb(0xF0402F), Rgb(0xFF8A1F), Rgb(0xB81E45), Rgb(0xA64FD6),
                        kWhite,        Rgb(0x8F5A3C), Rgb(0x4DBB3A), Rgb(0xFF7DA8)};
    const Node machine = Machine(stage, scene, "chips/spices/buttons");
    stage.top["Finale/ButtonNext"].OnClick(scene, &AddSpicesScene::ButtonNextClicked);

    const Node shaker = machine.Group("Shaker").At(0, 128);
    const Node jar = shaker.Picture("Jar", "chips/spices/shaker").At(0, -54);
    const Node filling = jar.Picture("Filling", "chips/spices/shaker_fill").At(0, -13);
    scene.psSpice = jar.Particles("Grains", Grains()).At(0, -76);
    filling.EachFrame([filling, &scene] { filling.Tint(scene.psSpice->color); });

    const auto pour = [&scene](bool on) { return [&scene, on] { scene.psSpice->emitting = on; }; };
    Clip run = BeltChange(kLeave, kLeave + kBeltSeconds + 0.05f).Call(0, pour(false));
    Keys<float> rocking;
    std::vector<Node> chips;
    for (int n = 0; n < kChips; ++n) {
        const Node chip =
            machine["Goods"].Picture("Chip", {"chips/chips", 1}).At(-240 + 160 * n, -132).Scale(1.2f);
        const Node spice = chip.Picture("Spice", "chips/spices/layer").Tint(kClearWhite);
        // Pushed in the order of n, because the event below passes n to say which chip is being
        // spiced.
        scene.ImageOnChips.push_back(spice);
        chips.push_back(chip);

        const float start = kFirstChip + kPerChip * n;
        // Seven keys over one second, with 0 at both ends so that the shaker is upright between
        // chips. For n = 1 the angles from 3 to 4 are 0, 14, -14, 14, -14, 14, 0.
        for (int beat = 0; beat <= 6; ++beat)
            rocking.push_back({start + beat / 6.f, beat % 6 == 0 ? 0.f : beat % 2 ? 14.f : -14.f});
        run.On("")
            .Event(start, "SpiceOnChipsAnimation", n)
            .Call(start, pour(true))
            .Call(start + 1, pour(false));
        // The same four chips serve every run, so their layers must be clear again before the next
        // one.
        run.Call(kLeave + kBeltSeconds, [spice] { spice.Tint(kClearWhite); });
        run.On(chip).With(Squash(0.4f, 1.2f), start + 1);
    }
    // Has to follow the loop, which fills both `chips` and `rocking`.
    run.On(shaker).With(Visits(chips, kFirstChip, kPerChip)).Turn(rocking);
    machine.Animate().State("MachineOn", run);
}

}  // namespace playhouse::chips
