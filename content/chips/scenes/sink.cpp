/*
 * Builds the sink, where potatoes from the basket are hung on a holder, washed, dried and peeled.
 * The holder carries the hook and two potatoes at the same spot, one to wash and one to peel, both
 * hidden at first. The hose, the blower and the peeler share one resting place and also start
 * hidden; PeelPotatoScene gets references to them all. Sink() has to build the holder before the
 * basket, because the basket's potatoes take the hook as their target. The ending brings back a
 * basket of peeled potatoes.
 */
#include "content/chips/scenes/props.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/chips_scene.h"
#include "games/chips/peel/peel_potato_scene.h"

namespace playhouse::chips {
namespace {

constexpr Vec2 kTrolley{0, 507};
// This and the other resting places are canvas positions; children of the holder subtract kTrolley
// from them, so the hook lies at -407 within the holder.
constexpr Vec2 kHook{0, 100};
constexpr Vec2 kBasket{0, -565};
constexpr Vec2 kToolRest{100, -510};
constexpr Vec2 kPeelPlaces[] = {{-125, 90}, {0, 115}, {125, 90}};  // From the potato's centre.
constexpr Vec2 kBlade{0, 104};
constexpr Vec2 kRosette{0, 240};  // Where the holder hung, between the shelves.

using enum PotatoMood;

/// Around the drawing of a whole potato: water or air that lands beside it does not count.
constexpr Vec2 kPotatoOutline[] = {{-188, -14}, {-150, 80},  {-48, 124}, {62, 134},   {150, 110},
                                   {190, -4},   {130, -110}, {40, -132}, {-64, -134}, {-150, -110}};

Node Holder(Node canvas) {
    const Node holder = canvas.Group("Holder").At(kTrolley);
    // The holder's origin is the trolley, so turning it swings the load like a pendulum, from -9
    // through 6, -3 and 1.5 degrees to rest. "Show" begins where "Away" parks it, so nothing
    // jumps.
    const Clip show = Clip(1.9f)
                          .Shift({{0, {-680, 0}}, {1.1f, {0, 0}, Ease::Out}})
                          .Turn({{0, -9}, {0.9f, 6}, {1.3f, -3}, {1.6f, 1.5f}, {1.9f, 0}});
    const Clip hide =
        Clip(1.5f).Shift({{0.3f, {0, 0}}, {1.5f, {760, 0}, Ease::In}}).Turn({{0.3f, 0}, {1.2f, -8}});
    holder.Animate().State("Away", Parked({-680, 0})).State("Show", show).State("Hide", hide);
    return holder;
}

void Basket(Node canvas, PeelPotatoScene& scene) {
    const Node basket = canvas.Group("Basket").At(kBasket);
    scene.Basket = basket.Animate()
                       .State("Away", Parked({0, -400}))
                       .State("Show", SlideIn({0, -400}, 0.8f))
                       .State("Hide", SlideOut({0, -400}));
    for (const Node place : BasketWithPlaces(basket)) {
        // The touch area is scaled with the potato: 400 by 340 becomes 168 by about 143 pixels.
        const Node potato = Grabbable(place, "Potato", "chips/potato/whole", {400, 340}).Scale(0.42f);
        // Dirt and face hang on the picture and not on the touch area, so they wobble along with
        // it.
        potato["Picture"].Picture("Dirt", "chips/potato/dirt");
        Face(potato["Picture"], [] { return kSmile; });

        DragItem_to& item = potato.Add<DragItem_to>();
        item.animationType = DragItem_to::Snap::PotatoHook;
        // The hook must already be set in the scene when this is read.
        item.TargetPoint = {scene.potatoParent};
        item.testDistance = 2;
        item.bounds = DragBounds(330);
        scene.BasketPotatoes.push_back(potato);
    }
}

/// Where water or air leaves a tool's nozzle, and where it lands, from the tool's centre. It wets or dries
/// only what it lands on.
struct Spray {
    Vec2 nozzle, reach;

    // For the water, the way from nozzle to landing point is (-183, 106), an angle of about 150
    // degrees.
    float angle() const { return AngleOf(reach - nozzle); }
};

constexpr Spray kWater{{-82, 109}, {-265, 215}};
constexpr Spray kAir{{-103, 114}, {-277, 214}};

/// Where the water lands, the drops fly on the way that it went, and fall.
Emitter Splashes(const Spray& spray) {
    constexpr float kFan = 50;
    return {.sprites = {"common/particle/drop", "common/particle/bubble"},
            .colors = {Rgb(0x8FDCFF), kWhite},
            .rate = 40,
            .loop = true,
            .area = {50, 50},
            .life = {0.4f, 0.8f},
            .direction = {spray.angle() - kFan, spray.angle() + kFan},
            .speed = {150, 420},
            .size = {20, 42},
            .gravity = {0, -1400}};
}

void WetPotato(Node holder, PeelPotatoScene& scene) {
    const Node potato = holder.Picture("WashedPotato", "chips/potato/whole").At(kHook - kTrolley).Hidden();
    // The outline is a trigger, so a tool's landing point is tested against the drawn shape and
    // not against the picture's rectangle.
    scene.potatoParentWash =
        potato.Tagged("Potato").Trigger(PolygonShape{{std::begin(kPotatoOutline), std::end(kPotatoOutline)}});
    scene.DirtImage = potato.Picture("Dirt", "chips/potato/dirt");
    scene.WaterDrops = potato.Picture("Drops", "chips/potato/drops");
    Face(potato, [&scene] {
        // Being washed comes before the blower: the potato giggles under the water, is amazed
        // while the blower is dragged and smiles otherwise.
        if (scene.waterHose && scene.waterHose->washing()) return kGiggle;
        return scene.airBlower->dragged() ? kWow : kSmile;
    });
}

/// One band of skin is wiped away from the top, and its curl tumbles into the sink.
Clip Peeling(Node band, Node curl, float x) {
    Clip peeling = Clip(1.1f).Call(0, Sounding("chips/peel"));
    // The band empties at a steady pace in 0.5 seconds, and the curl goes down at a steady pace in
    // the same time, so it stays near the edge of the skin. Only then does it fall, turn and fade.
    peeling.On(band).Fill({{0, 1}, {0.5f, 0, Ease::Linear}});
    peeling.On(curl)
        .Move({{0, {x, 60}}, {0.5f, {x, -130}, Ease::Linear}, {1.1f, {x * 1.3f, -340}, Ease::In}})
        .Scale({{0, 0.2f}, {0.5f, 1}, {1.1f, 0.6f}})
        .Turn({{0.4f, 0}, {1.1f, 110, Ease::In}})
        .Fade({{0, 1}, {0.9f, 1}, {1.1f, 0}});
    return peeling;
}

/// Twinkles on the band of skin that is to come off next, whenever the peeler can be taken.
void NextBand(Node potato, PeelPotatoScene& scene) {
    const Node twinkles = potato.Particles("NextBand", Twinkles({90, 190}, 12)).Hidden();
    potato.EachFrame([twinkles, &scene] {
        const bool waiting = DragItem_to::gateOpen();
        twinkles->SetActive(waiting);
        // The phase is an index into three places, so it must be between 0 and 2 whenever the gate
        // is open.
        if (waiting) twinkles.At(kPeelPlaces[scene.peelingPhase].x, 0);
    });
}

void PeeledPotato(Node holder, PeelPotatoScene& scene) {
    const Node potato = holder.Picture("PeeledPotato", "chips/potato/peeled").At(kHook - kTrolley).Hidden();
    // This clip becomes the "default" state: it puts all bands back and hides the curl, which
    // makes the same node ready for the next potato.
    Clip whole;
    std::vector<Node> bands;
    for (int n = 1; n <= PeelPotatoScene::kSlicesPerPotato; ++n) {
        bands.push_back(potato.Picture(fmt::format("Peel{}", n), fmt::format("chips/potato/peel_{}", n))
                            .Filled(FillMethod::Upwards, 1));
        whole.On(bands.back()).Fill({{0, 1}});
    }
    // The face is added after the bands and before the curl, so it shows on top of the skin while
    // the curl passes in front of it.
    Face(potato, [&scene] { return scene.peelingPhase > 0 ? kGiggle : kSmile; });
    const Node curl = potato.Picture("Curl", "chips/potato/peel_curl").Tint(kClearWhite);

    Animator& animator = potato.Animate().State("default", whole.On(curl).Fade({{0, 0}}));
    for (int n = 1; const Vec2 place : kPeelPlaces) {
        // Each place needs its own band, so kSlicesPerPotato may not be smaller than the number of
        // kPeelPlaces. The state "peel1" wipes bands[0].
        animator.State(fmt::format("peel{}", n), Peeling(bands[n - 1], curl, place.x));
        scene.peelerTestPoints.push_back(potato.Group(fmt::format("PeelPlace{}", n++)).At(place));
    }
    NextBand(potato, scene);
    scene.potatoParentPeel = potato;
    scene.animPeeledPotato = animator;
}

/// Water or air, which flickers as it leaves a nozzle. Its picture runs from its right end, at the nozzle.
Node Stream(Node tool, Sprite sprite, const Spray& spray) {
    constexpr float kPictureTurn = 180;
    const Node stream = tool.Picture("Stream", sprite)
                            .At((spray.nozzle + spray.reach) / 2.f)
                            .Turn(spray.angle() - kPictureTurn);
    return stream.Hidden().Plays(Clip(0.16f).Loop().Stretch(
        {{0, {1, 1}}, {0.08f, {1.05f, -1}, Ease::Step}, {0.16f, {1, 1}, Ease::Step}}));
}

template <typename Tool>
Tool& HandTool(Node tool, const Spray& spray, PeelPotatoScene& scene) {
    Tool& rules = tool.At(kToolRest).Hidden().Add<Tool>();
    rules.pps = scene;
    // The tool works where its spray lands and not where the finger is, so the test point sits at
    // the far end.
    rules.TestPoint = tool.Group("TestPoint").At(spray.reach);
    rules.bounds = DragBounds(330);
    return rules;
}

void Hose(Node canvas, PeelPotatoScene& scene) {
    const Node hose = Grabbable(canvas, "Hose", "chips/peel/hose", {300, 350});
    hose.Picture("Tail", "chips/peel/hose_tail").At(70, -660)->SetSiblingIndex(0);
    // Putting the jet at index 0 after the tail leaves the order jet, tail, hose, so the water is
    // drawn behind both.
    Stream(hose, "chips/peel/water_jet", kWater)->SetSiblingIndex(0);
    scene.psWaterDrops = {hose.Particles("Splashes", Splashes(kWater)).At(kWater.reach)};
    scene.waterHose = HandTool<WaterHose>(hose, kWater, scene);
    scene.waterHose->animWater = hose.Animate()
                                     .State("default", Clip().On("Stream").Show({{0, false}}))
                                     .State("clean", Clip().On("Stream").Show({{0, true}}));
}

void Blower(Node canvas, PeelPotatoScene& scene) {
    const Node blower = Grabbable(canvas, "Blower", "chips/peel/blower", {320, 340});
    scene.airBlower = HandTool<AirBlower>(blower, kAir, scene);
    scene.airBlower->animAir = Stream(blower, "chips/peel/air", kAir);
}

void Peeler(Node canvas, PeelPotatoScene& scene) {
    canvas.Group("PeelerStartPosition").At(kToolRest);
    const Node peeler = canvas.TouchArea("Peeler", {240, 340}).At(kToolRest).Hidden();
    // Dragging moves the peeler, the "peel" clip moves "Stroke" and the wobble moves the picture,
    // so none of them overrides another.
    const Node stroke = peeler.Group("Stroke");
    WobblesWhenTouched(peeler, stroke.Picture("Picture", "chips/peel/peeler"));
    const Clip peel =
        Clip(1.95f)
            .Move({{0.5f, {0, 0}}, {1, {0, 24}}, {1.5f, {0, -210}, Ease::Linear}, {1.95f, {0, 0}}})
            .Turn({{0, 0}, {0.2f, 7}, {0.45f, -7}, {0.7f, 4}, {1, 0}});

    DragItem_to& item = peeler.Add<DragItem_to>();
    item.animationType = DragItem_to::Snap::Peeler;
    item.animator = stroke.Animate().State("default").State("peel", peel);
    // The test point belongs to the peeler and not to "Stroke", so the peeling motion does not
    // shift it.
    item.TestPoint = peeler.Group("TestPoint").At(kBlade);
    item.testDistance = 2;
    item.bounds = DragBounds(330);
    scene.potatoPeeler = item;
}

/// When the last potato is peeled, the basket comes back with all of them in it, clean and smiling. Each
/// hops as it settles and then bobs, a bubble says that they are happy, and a rosette hangs above the sink.
void PeeledBasket(Node finale) {
    constexpr float kScale = 0.42f, kSlide = 0.8f, kHop = 0.12f;
    const Node basket = finale.Group("PeeledPotatoes").At(kBasket);
    // The number is read while the scene is being built, not when the ending is shown. At least
    // one potato appears even if none was counted, and no more than the six places allow.
    const int count = std::clamp(PotatoesCollected(), 1, kBasketRow * 2);
    Clip arrival = SlideIn({0, -400}, kSlide).Call(kSlide, Sparkling(basket.Group("Praise").At(0, 120), 600));
    for (int n = 0; const Node place : BasketWithPlaces(basket)) {
        if (n >= count) break;
        // n is raised here, after the check above: the first potato has no delay and the sixth 0.6
        // seconds, so that one hops at 1.4.
        const float late = kHop * static_cast<float>(n++);
        // Out of step with one another.
        const Node bobbing = place.Group("Bobbing").At(0, 22).Plays(Bob(10, 1.4f + 2 * late));
        const Node potato = bobbing.Picture("Potato", "chips/potato/peeled").Scale(kScale);
        Face(potato, [] { return kSmile; });
        // The squash is given kScale as its base, or the potato would not keep its reduced size.
        arrival.On(potato).With(Squash(0.4f, kScale), kSlide + late);
    }
    const Node bubble = basket.Picture("Bubble", "chips/machine/bubble").Pivot(0.5f, 0).At(170, 250);
    bubble.Picture("Heart", "common/particle/heart").At(0, 17).Scale(1.8f).Plays(Pulse(0.1f, 1.2f, 1.8f));
    // With six potatoes the bubble pops in at 1.52 seconds, one beat after the last hop.
    arrival.On(bubble).With(PopIn(kPopInSeconds), kSlide + kHop * static_cast<float>(count));
    basket.Particles("Twinkles", Twinkles({460, 300}, 8)).At(0, 140);
    // The clip is handed over only when the hops and the bubble have been added to it.
    basket.Plays(arrival);
    Rosette(finale, kSlide).At(kRosette);
}

}  // namespace

void Sink(const Stage& stage) {
    const Node canvas = stage.canvas;
    PeelPotatoScene& scene = stage.camera.Add<PeelPotatoScene>();

    const Node holder = Holder(canvas);
    scene.animPotatoHolder = holder;
    scene.potatoParent = holder.Group("Hook").At(kHook - kTrolley);
    WetPotato(holder, scene);
    PeeledPotato(holder, scene);
    // The claw is added after the hook and both potatoes, so it is drawn over whichever of them
    // hangs there.
    holder.Picture("Claw", "chips/peel/holder").At(0, -145);
    scene.onPotatoDone.Add(Sparkling(canvas.Group("Praise").At(kHook), 800));

    Basket(canvas, scene);
    Hose(canvas, scene);
    Blower(canvas, scene);
    Peeler(canvas, scene);
    canvas.Group("ActiveItemHolder");

    const Node finale = Finale(stage);
    PeeledBasket(finale);
    finale["ButtonNext"].OnClick(scene, &PeelPotatoScene::ButtonNextClicked);
    scene.animButtonNext = finale;
    // The hints show the drag to the hook, then the spraying, then the peeling. A tool brought to
    // (170, -60) lands its water at (-95, 155), which is on the potato. The last target subtracts
    // the blade's offset, so the peeler's centre goes to (-125, 86) and its blade to the first
    // peeling place.
    Hints<Tutorial_to>(canvas, {{kBasket + Vec2{0, 110}, kHook},
                                {kToolRest, kHook + Vec2{170, -160}},
                                {kToolRest, kHook + kPeelPlaces[0] - kBlade}});
}

}  // namespace playhouse::chips
