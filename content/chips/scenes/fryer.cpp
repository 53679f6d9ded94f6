/*
 * Builds the frying scene: a plug and socket, a switch, a net of raw chips above the oil, two
 * gauges and a plate. `Fryer` calls builders that store their nodes and animators in one shared
 * FryChips component. The order of its calls also layers the pictures, so it is part of the
 * layout. The places that `Plate` returns decide how many chips `Net` hangs. At the end one clip
 * wakes the next: the plate's wakes the hidden heap, and the heap's wakes the hearts.
 */
#include "content/chips/scenes/props.h"
#include "content/chips/scenes/scenes.h"
#include "framework/sound/sound_managers.h"
#include "games/chips/fry/fry_chips.h"
#include "games/chips/fry/raw_chips.h"

namespace playhouse::chips {
namespace {

constexpr Vec2 kSocket{-316, 40};
constexpr Vec2 kPlug{-316, -106};
constexpr Vec2 kSwitch{268, -280};
constexpr Vec2 kNetUp{55, 270};
constexpr Vec2 kNetInOil{55, -55};
constexpr Vec2 kPlate{0, -555};
constexpr Vec2 kRosette{0, 390};  // Where the basket hung.
// The length of this list also sets the number of places on the plate, and through them the number
// of chips in the net. Both grids are laid out for four columns, so a fifth entry needs those
// changed too.
constexpr float kChipTilts[] = {10, -14, 20, -6};
constexpr float kPlaceSpacing = 124;  // Between the chips on the plate.

Emitter Bubbles(float rate) {
    return {.sprites = {"chips/fry/oil_bubble"},
            .rate = rate,
            .loop = true,
            .playOnEnable = true,
            .area = {470, 60},
            .life = {0.8f, 1.2f},
            .direction = {85, 95},
            .speed = {90, 130},
            .size = {16, 40}};
}

Emitter Steam() {
    // Keeps the area, life, direction and speed of the bubbles, so changing those in `Bubbles`
    // changes the steam as well.
    Emitter steam = Bubbles(7);
    steam.sprites = {"common/particle/puff"};
    steam.colors = {kWhite.WithAlpha(0.8f)};
    steam.size = {60, 100};
    steam.endScale = 1.7f;
    steam.fadeOut = 0.7f;
    return steam;
}

/// Hearts that float up from a heap past the fryer, into the room where the basket hung.
Emitter RisingHearts() {
    Emitter hearts = Twinkles({420, 60}, 2.4f);
    hearts.sprites = {"common/particle/heart"};
    hearts.colors = {};
    hearts.direction = {84, 96};
    hearts.speed = {130, 170};
    hearts.size = {44, 72};
    hearts.spin = {-20, 20};
    hearts.life = {4.5f, 5.5f};
    hearts.fadeIn = 0.1f;
    return hearts;
}

void Plug(Node canvas, FryChips& scene) {
    // The plug is a child of the socket and starts 146 below it, so its local position is its
    // offset from the socket and is zero when it is home.
    const Node plug = canvas.Group("Socket").At(kSocket).TouchArea("Plug", {160, 190}).At(kPlug - kSocket);
    plug.Picture("Cable", "chips/fry/cable").At(50, -162);
    const Node picture = plug.Picture("Picture", "chips/fry/plug");
    picture.EachFrame([plug, picture] {
        // Checked each frame, whatever moved the plug; within one unit of the socket it shows the
        // plugged-in picture, and nothing here changes that back.
        if (Length(plug->localPosition()) < 1) picture.Get<Image>().sprite = "chips/fry/plug_in";
    });
    WobblesWhenTouched(plug, picture);
    plug.Add<ItemAction>().gamePhaseState = "Plug";
    scene.Cable = plug;
}

/// When the plate has been carried off, it comes back heaped high with smiling golden chips under a soft
/// light. They ride in on it and, once it stops, wobble as they settle one after another from the bottom row
/// up; then hearts rise from them, and a rosette hangs in the room above.
Node ServedChips(Node canvas) {
    struct Row {
        int chips;
        float y;
    };
    // Chips in a row and its height, from the bottom up: 4, 3, 2 and 1 make ten, each row 44 above
    // the last.
    constexpr Row kHeap[] = {{4, 10}, {3, 54}, {2, 98}, {1, 142}};
    constexpr float kSlide = 0.7f, kSettle = 0.12f, kFace = 0.5f;
    const Node served = canvas.Group("ServedChips").At(kPlate).Hidden();
    served.Picture("Glow", "common/glow").At(0, 60).Scale(2.6f).Alpha(0.8f).Plays(Pulse(0.05f, 2.4f, 2.6f));
    // Subtracting the parent's position puts the rosette at kRosette on the canvas once the plate
    // has stopped.
    Rosette(served, kSlide).At(kRosette - kPlate);  // Behind the hearts.
    Clip arrival = SlideIn({800, 0}, kSlide).Call(kSlide, Sparkling(served.Group("Praise").At(0, 90), 600));
    const Node heap = served.Picture("Plate", "chips/fry/plate").Group("Heap");
    int count = 0;
    for (const auto& [chips, y] : kHeap) {
        for (int n = 0; n < chips; ++n) {
            const Node chip = heap.Picture(fmt::format("Chip{}", count + 1), {"chips/chips", 1})
                                  .At(GridCell(n, {chips, 1, {kPlaceSpacing, 0}}) + Vec2{0, y})
                                  .Turn(kChipTilts[count % std::ssize(kChipTilts)] / 2);
            Face(chip.Group("Smile").Scale(kFace), [] { return PotatoMood::kSmile; });
            // The count goes up only here, after the name and the tilt have used it. The first
            // chip settles at 0.7 seconds, as the slide ends, and the tenth at 1.78.
            arrival.On(chip).With(Squash(), kSlide + kSettle * static_cast<float>(count++));
        }
    }
    served.Particles("Twinkles", Twinkles({620, 260}, 8)).At(0, 80);
    const Node hearts = served.Particles("Hearts", RisingHearts()).At(0, 200).Hidden();
    // The count is now ten, so the hearts start at 1.9 seconds, one step after the last chip.
    arrival.Call(kSlide + kSettle * static_cast<float>(count),
                 [hearts = Ref<Object>(hearts)] { hearts->SetActive(true); });
    return served.Plays(arrival);
}

// Returns the places for the chips from left to right. It also creates the hidden heap, which the
// end clip holds on to.
std::vector<Ref<Object>> Plate(Node canvas, FryChips& scene) {
    const Node plate = canvas.Picture("Plate", "chips/fry/plate").At(kPlate).Hidden();
    constexpr float kCarriedOff = 3.5f;
    // It takes a bow in the confetti before it is carried off, and comes back full.
    const Clip served =
        Clip(kCarriedOff)
            .With(Squash())
            .Shift({{2.8f, {0, 0}}, {kCarriedOff, {800, 0}, Ease::InBack}})
            .Call(1.5f, Sounding("common/celebration"))
            .Call(kCarriedOff, [heap = Ref<Object>(ServedChips(canvas))] { heap->SetActive(true); });
    // The plate stands until 2.8 seconds and has gone 800 to the right by 3.5; the heap wakes at
    // that moment and slides in from the same side.
    scene.animTray = plate.Animate().State("ShowTray2", SlideIn({0, -300})).State("EndAnim", served);
    std::vector<Ref<Object>> ChipsEndPos;
    for (int n = 0; n < std::ssize(kChipTilts); ++n)
        ChipsEndPos.push_back(
            plate.Group(fmt::format("Place{}", n + 1)).At(GridCell(n, {4, 1, {kPlaceSpacing, 0}})));
    return ChipsEndPos;
}

void Chip(Node row, int n, const std::vector<Ref<Object>>& places, FryChips& scene) {
    const Node chip =
        row.TouchArea(fmt::format("Chip{}", n + 1), {108, 190}).At(GridCell(n, {4, 1, {104, 0}}));
    const Node looks = chip.Group("Looks").Turn(kChipTilts[n]);
    // The second figure differs from chip to chip, 1.3, 1.5, 1.7 and 1.9, so that they do not bob
    // in step.
    WobblesWhenTouched(chip, looks, Bob(5, 1.3f + 0.2f * n));
    // The three lists grow together, so one index means the same chip in each. Only the raw
    // picture is visible at first.
    scene.ImgRawChips.push_back(looks.Picture("Raw", {"chips/chips", 0}));
    scene.ImgChips.push_back(looks.Picture("Fried", {"chips/chips", 1}).Hidden());
    scene.ImgBurnedChips.push_back(looks.Picture("Burned", {"chips/chips", 2}).Hidden());

    RawChips& rules = chip.Add<RawChips>();
    // Every chip is given all the places, not just the one with its own number.
    rules.TargetPoint = places;
    rules.testDistance = 1;
    rules.bounds = DragBounds(480);
    rules.onLanded.Add(Sparkling(chip));
}

void Net(Node canvas, const std::vector<Ref<Object>>& places, FryChips& scene) {
    const Node net = canvas.Group("Net").At(kNetUp);
    net.Picture("Handle", "chips/fry/net_handle").At(0, 170);
    // Back, chips and front are added in this order so that the chips sit inside the basket,
    // between its two walls.
    net.Picture("Back", "chips/fry/net_back");
    const Node row = net.Group("Chips").At(0, -5);
    for (int n = 0; n < std::ssize(places); ++n) Chip(row, n, places, scene);
    net.Picture("Front", "chips/fry/net_front").At(0, -63);
    scene.animFryerNet =
        net.Animate()
            .State("Up")
            .State("Show", Clip(2).Move({{0, kNetUp}, {2, kNetInOil}}))
            .State("Remove", Clip(0.9f).Move({{0, kNetInOil}, {0.9f, kNetUp, Ease::OutBack}}))
            .State("Hide", Clip(0.8f).Move({{0, kNetUp}, {0.8f, {55, 900}, Ease::InBack}}));
}

void Gauges(Node canvas, FryChips& scene) {
    const Node mercury = canvas.Picture("Thermometer", "chips/fry/thermometer")
                             .At(-168, -276)
                             .Picture("Mercury", "chips/fry/mercury")
                             .At(0, 16)
                             .Filled(FillMethod::Upwards, 0);
    scene.animTemperatureInd =
        mercury.Animate().State("RiseTemperature", Clip(1).Fill({{0, 0}, {1, 1, Ease::Linear}}));

    const Node needle = canvas.Picture("Dial", "chips/fry/dial")
                            .At(38, -276)
                            .Picture("Needle", "chips/fry/needle")
                            .At(0, -60);
    scene.animProgress =
        needle.Animate().State("FryingProgress", Clip(1).Turn({{0, 90}, {1, -90, Ease::Linear}}));
}

void Switch(Node canvas, FryChips& scene) {
    const Node button = canvas.TouchArea("ButtonFryer", {160, 170}).At(kSwitch);
    Clip rattle = Clip(0.5f);
    // Both pictures shake, since either may be the one in sight when the clip plays.
    rattle.On(button.Picture("On", {"chips/fry/switch", 0}).Hidden()).With(Shake());
    rattle.On(button.Picture("Off", {"chips/fry/switch", 1})).With(Shake());
    Animator& animator = button.Animate().State("Still").State("Rattle", rattle);
    scene.ButtonFryer = button.OnClick(scene, &FryChips::ButtonFryerClicked);
    // Pressed out of turn, it shakes its head.
    button.On(Gesture::Down, [&scene, &animator](const PointerEvent&) {
        // A button that can be clicked is left to its click handler. The handler keeps references
        // to the scene and the animator, so both must live as long as the button does.
        if (scene.ButtonFryer->interactable) return;
        animator.Play("Rattle", 0);
        PlayEffect("common/pop");
    });
}

void Ending(const Stage& stage, FryChips& scene) {
    scene.endMessagesSprtes = Sheet("chips/fry/messages");
    const Node message = stage.canvas.Picture("Message", scene.endMessagesSprtes.front()).At(0, 500).Hidden();
    scene.imageEndMessage = message;
    // Grows for 0.4 seconds, holds until 2.2 and shrinks to nothing at 2.5, so the message is out
    // of sight without being hidden.
    scene.animEndMenu = message.Animate().State(
        "default", Clip(2.5f).Scale({{0, 0}, {0.4f, 1, Ease::OutBack}, {2.2f, 1}, {2.5f, 0, Ease::InBack}}));
    scene.psLevelCompleted = Celebration(stage.canvas).At(0, -100);

    const Node buttons = stage.top.Layer("EndButtons");
    // This is the whole layer, while ButtonNext below is the button in it.
    scene.animButtonNext = buttons;
    scene.ButtonNext = NextButton(buttons).OnClick(scene, &FryChips::ButtonNextClicked);
    const Node replay = RoundButton(buttons, "ButtonReplay", Icon::Replay).At(kPlate).Hidden();
    replay.Animate()
        .State("Appear", PopIn(kPopInSeconds, 1.5f))
        .Then("Beckon")
        .State("Beckon", Pulse(0.08f, 1.2f, 1.5f));
    scene.ButtonReplay = replay.OnClick(scene, &FryChips::ButtonReplayClicked);
}

}  // namespace

void Fryer(const Stage& stage) {
    const Node canvas = stage.canvas;
    FryChips& scene = stage.camera.Add<FryChips>();

    Plug(canvas, scene);
    // The plate is an argument, so it is made before the net and its places are ready for the
    // chips.
    Net(canvas, Plate(canvas, scene), scene);
    scene.psFrying1 = canvas.Particles("WarmOil", Bubbles(6)).At(55, -120).Hidden();
    scene.psFrying2 = canvas.Particles("HotOil", Bubbles(22)).At(55, -110).Hidden();
    scene.psFrying3 = canvas.Particles("Steam", Steam()).At(55, 140).Hidden();
    // Added after the net, the bubbles and the steam, so that it covers whatever is down inside
    // it.
    canvas.Picture("Fryer", "chips/fry/fryer").At(55, -130);
    Gauges(canvas, scene);
    Switch(canvas, scene);
    // Both were made before the net and would stay behind the fryer. The heap is raised second, to
    // lie over the plate.
    canvas["Plate"]->BringToFront();
    canvas["ServedChips"]->BringToFront();
    canvas.Group("ActiveItemHolder");

    Ending(stage, scene);
    // In order: the plug, the switch, a drag from the net to the plate, and a short drag down onto
    // the plate. The third starts 52 left of the net's centre, half the spacing of its chips.
    Hints<Tutorial_to>(canvas, {{kPlug},
                                {.from = kSwitch, .scale = {-1, 1}},  // Mirrored, to stay on the screen.
                                {kNetUp - Vec2{52, 0}, kPlate},
                                {kPlate + Vec2{0, 170}, kPlate}});
}

}  // namespace playhouse::chips
