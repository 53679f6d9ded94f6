/*
 * Builds the ice-making scene: a scrolling row of molds, a pitcher that fills the chosen one and a
 * freezer that turns the water to ice. The scene object gets the moving things along with marker
 * nodes for where each should end up. Pitcher and freezer have their animators switched off at
 * first, so their clips wait until they are enabled. The pouring clip reports its progress by
 * named events, while the freezing clip takes its times from constants of the scene.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/common/trays.h"
#include "content/slushy/scenes/scenes.h"
#include "framework/game/animation_events.h"
#include "games/slushy/refill/make_ice_scene.h"

namespace playhouse::slushy {
namespace {

constexpr int kMoldCount = 6;
constexpr float kMoldPitch = 420;
// Molds are drawn for the size at which they are shown off, and are smaller until then.
constexpr Vec2 kMoldSize{400, 300};
constexpr Vec2 kCellSize{122, 122};
// The places are measured from the middle of the mold. Their order gives the names "Cell1" to
// "Cell4", and the last hint uses the second of them.
constexpr Vec2 kCells[] = {{-72, 64}, {72, 64}, {-72, -52}, {72, -52}};

constexpr Vec2 kMat{0, -400};
constexpr Vec2 kPitcherPlace{200, -30};
constexpr Vec2 kFreezerPlace{0, 110};
constexpr Vec2 kFreezerSlot{0, 40};

void Mold(Node holder, int shape) {
    // The shape picks the same cell from the sheets of molds, water and cubes, so the three must
    // stay in the same order.
    const Node mold = holder.Picture("Mold", {"slushy/ice/molds", shape}).Size(kMoldSize).TakesHits();
    for (int n = 1; const Vec2 place : kCells) {
        const Node cell = mold.Group(fmt::format("Cell{}", n++)).At(place);
        // Water and ice lie in the same place, and both start hidden, so a new mold is empty.
        cell.Picture("Water", {"slushy/ice/water", shape}).Size(kCellSize).Hidden();
        const Node ice = cell.Picture("Ice", {"slushy/ice/cubes", shape}).Size(kCellSize).Hidden();
        ice.Plays(PopIn()).Particles("Glints", Twinkles(kCellSize, 1.5f));
    }
}

void MoldList(Node canvas, MakeIceScene& scene) {
    const Node list = canvas.Group("MoldList").At(kMat);
    // The content is wider than the window by one pitch less than there are molds, 5 * 420 = 2100.
    // That is just the distance from the first mold to the last, so either can come to the middle.
    const Node window =
        list.ScrollRow("ScrollRect", {kScreenSize.x, 340}, kScreenSize.x + (kMoldCount - 1) * kMoldPitch);
    // On the click, not the lift: a finger that the lost focus let go of chooses nothing.
    window.On(Gesture::Click, scene, &MakeIceScene::ScrollRectSelectMold_ButtonUp);
    for (int shape = 0; shape < kMoldCount; ++shape) {
        const Vec2 place = GridCell(shape, {.columns = kMoldCount, .pitch = {kMoldPitch, 0}});
        Mold(window["Content"].Group(fmt::format("Slot{}", shape + 1)).At(place), shape);
    }
    scene.scrollRect = window;
    // This call has to come before the two lookups below, which find the arrow buttons by name
    // under the same list.
    scene.arrows = ScrollArrows(list, window, 330);
    scene.ButtonScrollPrev = list["ButtonScrollPrev"];
    scene.ButtonScrollNext = list["ButtonScrollNext"];
}

/// The pitcher stands on the cell; its jug swings up about the spout and pours down onto it.
Clip Pouring(Vec2 spoutAtRest) {
    constexpr Vec2 kSpout{32, 142};
    constexpr float kTipped = 0.45f, kDone = 1.4f, kEnd = 1.75f;
    Clip pour(kEnd);
    // The event for the water comes at 0.5 seconds, just after the jug is fully tipped and the
    // stream appears, and the last one comes at 1.75, when the jug stands upright again.
    pour.Event(kTipped + 0.05f, "PitcherStarFillingWaterToMold").Event(kEnd, "PitcherAnimEnd");
    // The jug moves and turns by its spout. While it pours, the spout stays in place and the tilt
    // goes on from 56 to 64 degrees.
    pour.On("Jug")
        .Move({{0, spoutAtRest}, {kTipped, kSpout}, {kDone, kSpout}, {kEnd, spoutAtRest}})
        .Turn({{0, 0}, {kTipped, 56}, {kDone, 64}, {kEnd, 0}})
        .Scale({{0, 1}, {kTipped, 0.9f}, {kDone, 0.9f}, {kEnd, 1}});
    // The stream is shown with a fill of zero and runs down to full length in 0.12 seconds. It
    // then wavers in width and thins to half before it is hidden at 1.4, as the jug begins to
    // swing back.
    pour.On("Stream")
        .Show({{0, false}, {kTipped, true}, {kDone, false}})
        .Fill({{kTipped, 0}, {kTipped + 0.12f, 1, Ease::In}})
        .Stretch({{0.6f, {1, 1}}, {0.8f, {0.85f, 1}}, {1, {1.1f, 1}}, {1.25f, {1, 1}}, {kDone, {0.5f, 1}}});
    return pour;
}

Emitter Splashes() {
    return {.sprites = {"common/particle/drop"},
            .colors = {kSky, kWhite},
            .rate = 22,
            .loop = true,
            .playOnEnable = true,
            .life = {0.25f, 0.4f},
            .direction = {30, 150},
            .speed = {180, 320},
            .size = {16, 26},
            .gravity = {0, -1400}};
}

DragItem& Pitcher(Node canvas) {
    constexpr Vec2 kSize{320, 300};
    constexpr Vec2 kSpoutAtRest{-136, 124};
    const Node shadow = canvas.Picture("PitcherShadow", "slushy/shadow").At(200, -160).Scale(0.85f);
    const Node pitcher = canvas.Group("PitcherHolder").TouchArea("Pitcher", kSize).At(kPitcherPlace);

    const Node holder = pitcher.Group("AnimationHolder").With<AnimationEvents>();
    const Node stream = holder.Picture("Stream", "slushy/ice/water_stream").At(6, 75).Hidden();
    // The stream is at (6, 75) and the splashes at (-6, -70) from there, which puts them at (0,
    // 5), close to the middle of the pitcher's cell.
    stream.Filled(FillMethod::Downwards, 0).Particles("Splashes", Splashes()).At(-6, -70);
    // The group's origin is the spout, and the picture inside is moved back by the same amount.
    // The jug therefore looks centred at rest, yet turns about its spout.
    const Node jug = holder.Group("Jug").At(kSpoutAtRest);
    WobblesWhenTouched(pitcher, jug.Picture("Picture", "slushy/ice/pitcher").At(-kSpoutAtRest),
                       Pulse(0.03f, 2));
    // The clip's first keys match the jug at rest, so nothing jumps when the animator is enabled.
    holder.Animate().State("PitcherFillMold", Pouring(kSpoutAtRest)).SetEnabled(false);

    DragItem& item = pitcher.Add<DragItem>();
    item.animator = holder;
    item.Shadow = shadow;
    // Between spout and belly, since a child may aim with either.
    item.TestPoint = pitcher.Group("TestPoint").At(-50, 0);
    // Half the height of the touch area, which puts the mark on its top edge.
    item.TopLimitMove = pitcher.Group("TopLimitMove").At(0, kSize.y / 2);
    return item;
}

Emitter Snowflakes() {
    return {.sprites = {"slushy/ice/snowflake"},
            .rate = 16,
            .duration = 4,
            .area = {380, 440},
            .life = {1, 1.6f},
            .speed = {140, 300},
            .size = {36, 72},
            .spin = {-120, 120},
            .gravity = {0, -120},
            .drag = 0.8f};
}

// The negative width mirrors the door across its hinge, so that it stands open on the outer side
// and looks narrower.
constexpr Vec2 kDoorOpen{-0.45f, 1};

Clip Freezing(Node freezer) {
    constexpr float kShut = MakeIceScene::kDoorShutSeconds;
    constexpr float kFrozen = kShut + MakeIceScene::kFreezingSeconds;
    constexpr float kOpens = kFrozen + MakeIceScene::kFrozenSeconds;
    constexpr float kShiverSeconds = 0.3f;
    Keys<float> shiver{{kShut, 0}};
    // Each round adds a tilt to one side and, 0.15 seconds later, one to the other. Stopping 0.3
    // seconds early keeps the last pair before kOpens, so the keys stay in order of time and the
    // final one can level the freezer.
    for (float time = kShut + kShiverSeconds / 2; time < kOpens - kShiverSeconds; time += kShiverSeconds) {
        shiver.insert(shiver.end(), {{time, 1.2f}, {time + kShiverSeconds / 2, -1.2f}});
    }
    shiver.push_back({kOpens, 0});

    Clip run(kOpens + 0.6f);
    run.Turn(shiver)
        .Call(kShut, Bursting(freezer["Snow"]))
        .Call(kFrozen, Bursting(freezer["Stars"]))
        .Call(kFrozen, Sounding("common/sparkle"))
        .Call(kOpens, Bursting(freezer["Mist"]));
    run.On("Door").Stretch({{0, kDoorOpen},
                            {kShut, {1, 1}, Ease::In},
                            {kOpens, {1, 1}},
                            {kOpens + 0.6f, kDoorOpen, Ease::OutBack}});
    return run;
}

Node Freezer(Node canvas) {
    // The slot is given in canvas terms, and taking away the freezer's final place makes it (0,
    // -70) within the freezer. The mold thus meets the slot once the freezer has arrived.
    constexpr Vec2 kSlot = kFreezerSlot - kFreezerPlace;
    constexpr float kHinge = -198, kDoorWidth = 412;
    // Starts off to the left at its final height, so it only has to slide sideways to
    // FreezerEndPosition.
    const Node freezer = canvas.Group("Freezer").At(-900, kFreezerPlace.y);
    const Node holder = freezer.Picture("AnimationHolder", "slushy/ice/freezer");
    holder.Group("MoldHolder2").At(kSlot);
    holder.Picture("Door", "slushy/ice/freezer_door")
        .Pivot(0.5f + kHinge / kDoorWidth, 0.5f)
        .At(kHinge, -26)
        .Scale(kDoorOpen.x, kDoorOpen.y);
    freezer.Particles("Snow", Snowflakes());
    freezer.Particles("Stars", StarBurst()).At(kSlot);
    freezer.Particles("Mist", Puffs()).At(kSlot);
    // Freezing looks up "Snow", "Stars" and "Mist" by name, so the three must be added before this
    // line.
    holder.Animate().State("Freeze", Freezing(freezer)).SetEnabled(false);
    return freezer;
}

}  // namespace

void MakeIce(const Stage& stage) {
    const Node canvas = stage.canvas;
    MakeIceScene& scene = stage.camera.Add<MakeIceScene>();

    // The freezer is added before the molds and the pitcher, so that they are drawn in front of
    // it.
    scene.Freezer = Freezer(canvas);
    scene.FreezerEndPosition = canvas.Group("FreezerEndPosition").At(kFreezerPlace);
    MoldList(canvas, scene);
    scene.MoldEndPosition = canvas.Group("MoldEndPosition").At(kMat);
    scene.MoldEndPosition2 = canvas.Group("MoldEndPosition2").At(kFreezerSlot);
    scene.MoldEndPosition3 = canvas.Group("MoldEndPosition3").At(0, -60);
    scene.PitcherDragItem = Pitcher(canvas);
    scene.PitcherEndPosition = canvas.Group("PitcherEndPosition").At(800, kPitcherPlace.y);
    // An empty group near the end of the canvas, so that what is put in it is drawn over the
    // molds, the pitcher and the freezer.
    canvas.Group("ActiveItemHolder");

    scene.psMoldChosen = canvas.Particles("MoldChosen", StarBurst(700)).At(kMat);
    scene.psLevelCompleted = Celebration(canvas).Hidden();
    scene.PopupAreYouSure = HomePrompt(stage, scene);
    // The three hints follow the order of play: choose a mold, bring the pitcher to it, then put
    // it in the freezer. The second ends at the upper right cell, (72, -336), and not at the
    // middle of the mold.
    Hints<Tutorial1>(canvas, {{.from = kMat}, {kPitcherPlace, kMat + kCells[1]}, {kMat, kFreezerSlot}});
}

}  // namespace playhouse::slushy
