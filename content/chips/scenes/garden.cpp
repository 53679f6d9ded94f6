/*
 * Builds the potato garden: a bed of plants, a basket, a shovel and a ghost shovel that
 * demonstrates digging. The basket comes first, since its places decide how many plants there are
 * and where dug potatoes may land. Plant() and Shovel() attach the rule components and use one
 * reach for both sides of the digging test. The scene component on the camera receives the plants,
 * the shovel and the animators.
 */
#include "content/chips/scenes/props.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/chips_scene.h"
#include "games/chips/drag_item_to.h"
#include "games/chips/garden/potato_garden_scene.h"

namespace playhouse::chips {
namespace {

constexpr Vec2 kBasket{-130, -590};
constexpr Vec2 kShovel{265, -520};
constexpr Vec2 kBladeTip{0, -110};
constexpr float kPlantReach = 105;

Emitter Clods() {
    // A clod thrown straight up at 680 against gravity -1900 turns after about 0.36 seconds, so
    // even the shortest life of 0.45 seconds shows it falling again.
    return {.sprites = {"chips/garden/clod"},
            .burst = 14,
            .area = {90, 20},
            .life = {0.45f, 0.75f},
            .direction = {45, 135},
            .speed = {320, 680},
            .size = {20, 42},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -1900},
            .fadeIn = 0};
}

/// Down into the earth, and up with a heave.
Clip Dig() {
    return Clip(0.8f)
        .Move({{0, {0, 0}}, {0.1f, {0, -34}, Ease::In}, {0.45f, {-26, 34}}, {0.8f, {0, 0}}})
        .Turn({{0, 0}, {0.1f, 0}, {0.45f, 28}, {0.8f, 0}});
}

Node Plant(Node bed, int number, const std::vector<Node>& basketPlaces) {
    const Node plant = bed.Group(fmt::format("Plant{}", number + 1))
                           .At(GridCell(number, {3, 2, {240, 275}}) + Vec2{0, -98})
                           .Tagged("Potato")
                           .Trigger(CircleShape{kPlantReach});
    const Node stem = plant.Picture("Stem", "chips/garden/stem").Pivot(0.5f, 0.05f).At(0, 15);
    // The second Sway argument runs from 2.2 for plant 0 to 3.05 for plant 5, which keeps the
    // stems out of step.
    const Ref<Animator> swaying =
        stem.Animate().State("Idle", Sway(4, 2.2f + 0.17f * number)).State("Shaken", Squash()).Then("Idle");

    PotatoPlant& rules = plant.Add<PotatoPlant>();
    rules.dirt = plant.Picture("Dirt", "chips/garden/dirt").At(0, -5);
    const Node potato = Grabbable(plant, "Potato", "chips/potato/small", {190, 170}, Sway(6, 1.6f)).At(0, -5);
    potato.Particles("Twinkles", Twinkles({170, 130}, 2));
    rules.potatoItem = potato;
    rules.potato = potato["Picture"];
    rules.onDug.Add(Bursting(plant.Particles("Clods", Clods())));
    rules.onDug.Add([swaying] { swaying->Play("Shaken", 0); });

    DragItem_to& item = potato.Add<DragItem_to>();
    item.ItemNo = 0;
    item.testDistance = 2;
    item.bounds = DragBounds(330);
    // The front row fills first, so that the back row has something to lie on.
    potato.EachFrame([&item, basketPlaces] {
        // With 2 potatoes collected the targets are places 0 to 2, and from 3 on they are places 3
        // to 5, so the list must hold two full rows. It is captured by value, as the caller's
        // vector is gone when this runs.
        const auto row = basketPlaces.begin() + (PotatoesCollected() < kBasketRow ? 0 : kBasketRow);
        item.TargetPoint.assign(row, row + kBasketRow);
    });
    item.onLanded.Add(Sparkling(potato));
    return plant;
}

Node Shovel(Node canvas) {
    const Node shovel = canvas.TouchArea("Shovel", {220, 360}).At(kShovel);
    const Node swing = shovel.Group("Swing");
    WobblesWhenTouched(shovel, swing.Picture("Picture", "chips/garden/shovel"), Sway(3, 2.6f, -8));

    ShovelDragScript& rules = shovel.Add<ShovelDragScript>();
    rules.animator = swing.Animate().State("default").State("digg", Dig()).Then("default");
    rules.TestPoint = shovel.Group("TestPoint").At(kBladeTip);
    // Distances are tested in world units, so the 105 pixels of the plant's trigger circle are
    // converted here.
    rules.testDistance = kPlantReach / kPixelsPerUnit;
    rules.bounds = DragBounds(330);
    return shovel;
}

/// A pale shovel in a hand, which digs three times at a plant.
Node GhostShovel(Node canvas) {
    // Raised by 110, the ghost has its blade tip on the origin of "ShovelHint", so moving that
    // group places the tip and not the shovel's middle.
    const Node ghost = canvas.Group("ShovelHint").Group("Ghost").At(-kBladeTip).Alpha(0);
    const Node swing = ghost.Group("Swing");
    swing.Picture("Picture", "chips/garden/shovel");
    swing.Picture("Hand", "common/hand/down").At(60, -30);

    Clip hint = Clip(3.4f).Fade({{0, 0}, {0.3f, 0.75f}, {3, 0.75f}, {3.4f, 0}});
    // Dig() lasts 0.8 seconds, so the strokes end at 1.2, 2.1 and 3 seconds, the last just as the
    // fade-out begins.
    for (const float start : {0.4f, 1.3f, 2.2f})
        hint.Call(start, [digging = Ref<Animator>(swing.Animate())] { digging->Play("Dig", 0); });
    swing.Animate().State("Still").State("Dig", Dig());
    ghost.Animate().State("default").State("tutorial", hint);
    return ghost;
}

}  // namespace

void Garden(const Stage& stage) {
    const Node canvas = stage.canvas;
    PotatoGardenScene& scene = stage.camera.Add<PotatoGardenScene>();

    const Node bed = canvas.Group("Bed");
    const std::vector<Node> places = BasketWithPlaces(canvas.Group("Basket").At(kBasket));
    for (int number = 0; number < std::ssize(places); ++number)
        scene.PotatoPositions.push_back(Plant(bed, number, places));
    scene.animShovelTutorial = GhostShovel(canvas);
    scene.Shovel = Shovel(canvas);
    canvas.Group("ActiveItemHolder");

    const Node finale = Finale(stage);
    finale["ButtonNext"].OnClick(scene, &PotatoGardenScene::ButtonNextClicked);
    scene.animButtonNext = finale;
    Hints<Tutorial_to>(canvas, {{.to = kBasket + Vec2{0, 110}}});
}

}  // namespace playhouse::chips
