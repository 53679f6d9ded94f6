/*
 * Builds the packing machine on top of the shared Machine(): a spout that pours chips and three
 * bags on the belt. One long clip, "MachineOnBags", holds the whole run: the spout visits each
 * bag, the bag fills and is sealed, and the belt takes the bags away and brings them back empty.
 * Events in that clip tell the scene when a bag is in position and when it is full. The timing
 * constants depend on one another, so a change to one has to be checked against the others.
 */
#include "content/chips/scenes/machine.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/machines/packing_machine_scene.h"

namespace playhouse::chips {
namespace {

constexpr int kBags = 3;
constexpr float kFirstBag = 1;
constexpr float kPerBag = 3;
constexpr float kFillSeconds = 2;
constexpr float kLeave = 10.3f;
/// The next bags come in only when they have their new design.
constexpr float kCome = 12.15f;

constexpr Vec2 kFlat{0.7f, 0.85f};
constexpr Vec2 kFull{0.85f, 0.85f};

Emitter FallingChips() {
    return {.sprites = {{"chips/chips", 1}},
            .rate = 16,
            .loop = true,
            .area = {36, 4},
            .life = 0.3f,
            .direction = {260, 280},
            .speed = {120, 200},
            .size = {34, 46},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -900}};
}

/// An open bag swells with chips from `start` on, and is sealed. Out of sight, it turns into an empty one.
Clip Filling(float start) {
    // The first bag starts at 1, is full at 3 and sealed at 3.3 seconds, when the spout moves on.
    // The last is sealed at 9.3 and has settled by 9.6, before the belt leaves at 10.3.
    const float full = start + kFillSeconds;
    const float sealed = full + 0.3f;
    // This is 11.2 seconds: 0.1 after the bags have left the screen and well before they return at
    // 12.15.
    const float renewed = kLeave + kBeltSeconds + 0.1f;
    Clip filling(renewed);
    filling.Stretch({{start, kFlat},
                     {full, kFull},
                     {sealed, {0.96f, 0.76f}},
                     {sealed + 0.3f, kFull, Ease::OutBack},
                     {renewed, kFlat, Ease::Step}});
    filling.On("Filling").Move({{start, {0, 40}}, {full, {0, 112}}, {sealed, {0, 40}}});
    // The mouth ends lower than it began, so it needs a reset at `renewed`; the chips end where
    // they started and need none.
    filling.On("Mouth").Move({{full, {0, 100}}, {sealed, {0, 50}}, {renewed, {0, 100}, Ease::Step}});
    return filling;
}

}  // namespace

void PackingMachine(const Stage& stage) {
    PackingMachineScene& scene = stage.camera.Add<PackingMachineScene>();
    // Machine() reads the first task sprite for its bubble, so this has to come before it.
    scene.SpritesTask = scene.SpritesBags = Sheet("chips/bags");
    const Node machine = Machine(stage, scene, "chips/packing/buttons");
    // Machine() returns only its own node, so the Next button is reached by its path.
    stage.top["Finale/ButtonNext"].OnClick(scene, &PackingMachineScene::ButtonNextClicked);

    const Node spout = machine.Group("Spout").At(0, 84);
    scene.psSpice = spout.Particles("Chips", FallingChips()).At(0, -60);
    spout.Picture("Picture", "chips/packing/spout");
    // "Goods" was created inside Machine(), before the spout, and would otherwise be drawn behind
    // the spout and its chips.
    machine["Goods"]->BringToFront();

    Clip run = BeltChange(kLeave, kCome);
    std::vector<Node> bags;
    for (int n = 0; n < kBags; ++n) {
        const Node bag = machine["Goods"].Group("Bag").At(-210 + 210 * n, -112).Scale(kFlat.x, kFlat.y);
        bag.Picture("Mouth", "chips/packing/bag_mouth").At(0, 100);
        bag.Picture("Filling", "chips/packing/bag_filling").At(0, 40).Scale(0.9f);
        // "Design" is added last and covers the mouth and the chips, except where they stick out
        // at the top. The index n in the "BagFullAnimation" event matches the order of this list.
        scene.ImageBags.push_back(bag.Picture("Design", scene.SpritesBags.front()));
        bags.push_back(bag);

        const float start = kFirstBag + kPerBag * n;
        run.On("").Event(start, "BagInPositionAnimation").Event(start + kFillSeconds, "BagFullAnimation", n);
        run.Call(start + kFillSeconds, Bursting(bag.Particles("Stars", StarBurst())));
        run.On(bag).With(Filling(start));
    }
    run.On(spout).With(Visits(bags, kFirstBag, kPerBag));
    machine.Animate().State("MachineOnBags", run);
}

}  // namespace playhouse::chips
