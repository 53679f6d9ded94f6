#include "tests/support/chips_child_road.h"

#include "content/chips/scenes/props.h"
#include "framework/framework.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "tests/support/child_knife.h"
#include "tests/support/doors.h"

namespace playhouse::chips {
namespace {

using Stop = ChildFinger::Stop;
constexpr int kPlants = 6;
/// The Next button shows at the third potato, and a child goes on once it sees it.
constexpr int kPotatoesToDig = 3;
constexpr int kShelfPlaces = 16;
constexpr int kChips = 4;
constexpr int kBasketPlaces = 2 * kBasketRow;
/// Of a thing that stands partly behind another, as much as must peep out for a child to see it.
constexpr float kPeepsOut = 0.3f;
/// How far the chips go down into the oil, from where they hang.
constexpr float kChipsSink = 200;

// What the game's rules give each step, in seconds.
/// Four digs about a second apart, the potato's showing, the hand after 2 s, and a drag to the basket.
constexpr Task kDigging{"digging up a potato", 8};
/// The basket ready 3 s after the curtain, the hand 2 s later, and the holder away and back for each
/// potato in 4 s.
constexpr float kHookingSeconds = 5 + 3 * 4;
/// Ten hits half a second apart, a second's wait, and the holder away and back in 4 s; the first potato
/// also waits for the hose's flight and a second.
constexpr Task kWashing{"washing a potato", 2 + 4.5f + 1 + 4};
constexpr float kWashingHold = 4.5f;
/// Ten hits a fifth of a second apart, then as for the hose.
constexpr Task kDrying{"drying a potato", 2 + 1.8f + 1 + 4};
constexpr float kDryingHold = 1.8f;
/// The peeler's flight and 2 s, then for each slice a second's stroke and 2 s of peeling, and the holder
/// away and back in 4.6 s.
constexpr Task kPeeling{"peeling a potato", 3 + 3 * 3 + 4.6f};
/// 3 s of setting up, then for each potato five strokes, each a second to set the knife again and the
/// stroke, and the potato flown away and back in 3.2 s; the end comes 2 s after the last.
constexpr Task kCutting{"cutting the potatoes", 3 + 3 * (5 * 1.5f + 3.2f) + 2};
/// The hand on the plug after 1 s, the cable home in 0.6 s, the hand on the switch after 1 s.
constexpr Task kSwitchingOn{"plugging in and switching on", 4};
/// The oil hot in 5 s, the basket in it 3 s later.
constexpr Task kHeating{"heating the oil", 8};
/// Golden after 3 s in the oil, and the hand on the switch at once.
constexpr Task kFrying{"frying the chips golden", 3};
/// The basket out in 2 s, the hand after 3 s, four chips on the plate, and Next 3.5 s after the last.
constexpr Task kServing{"serving the chips", 2 + 3 + 4 + 3.5f};
/// Each task's 10 s run, the hand after 3 s for the first and 8 s for the others.
constexpr Task kSpicing{"spicing the chips", 1 + 3 + 4 * 10 + 3 * 8};
/// Each bag design's 12 s run, with the hand as for the spices.
constexpr Task kPacking{"packing the bags", 1 + 3 + 3 * 12 + 2 * 8};
/// 2 s until the first pair, and for each of eight pairs a second's flight and two drags.
constexpr Task kShelving{"stocking the shelves", 2 + 8 * 3};

/// Where the shovel's blade reaches, below where it is held.
constexpr Vec2 kBladeBelowGrip{0, 110};
/// Where the leaves of a plant stand, above its heap.
constexpr Vec2 kLeavesAbovePlant{0, 150};
/// The knife's stroke, down through the potato.
constexpr Vec2 kKnifeStroke{0, -600};
/// Of the fifteen strokes of three potatoes, those before the child's stop halfway.
constexpr int kStrokesBeforeTheStop = 7;
/// Bags stand on the mats below this height, and on the shelves above it.
constexpr float kMatsBelow = 400;
/// Farther than this from the plate's middle, a chip is not on the plate.
constexpr float kOffThePlate = 200;
/// What holds the potato in the sink, and is seen whole while it holds none.
constexpr const char* kClaw = "Holder/Claw";
/// How long a child takes to do what it saw the hand do.
constexpr float kCopiedSlideSeconds = 0.8f;
/// A child takes this long to bring what it carries to its place, and lets go once it sees it at rest there.
constexpr float kCarrySeconds = 0.5f;
/// How long a child gives what it holds to catch up with its finger.
constexpr float kCatchUp = 0.3f;
/// A thing already where it is to go is lifted a little first, since a finger that does not move drags
/// nothing.
constexpr Vec2 kLift{0, -40};

bool InScene(std::string_view scene) {
    return Scenes().active() == scene && !IsLeavingScene();
}

/// The places of a basket's potatoes, the front row first.
std::string BasketPlace(int place) {
    return fmt::format("Basket/{}Row/Place{}/Potato", place <= kBasketRow ? "Front" : "Back", place);
}

/// Whether a potato hangs on the holder at that place: its skin, dirty, clean or peeled, fills the middle.
bool PotatoShown(const Pixels& picture, Vec2 potato) {
    constexpr float kShown = 0.1f, kTolerance = 0.08f;
    const std::array looks{Near(ToColor(Rgba{242, 184, 102, 255}), kTolerance),
                           Near(ToColor(Rgba{232, 173, 96, 255}), kTolerance),
                           Near(ToColor(Rgba{180, 123, 75, 255}), kTolerance),
                           Near(ToColor(Rgba{255, 239, 174, 255}), kTolerance)};
    return Share(picture, Around(potato, {120, 60}), [&](Rgba pixel) {
               return std::ranges::any_of(looks, [&](const PixelTest& look) { return look(pixel); });
           }) > kShown;
}

/// Whether the green leaves of a plant stand above its heap.
bool LeavesShown(const Pixels& picture, Vec2 plant) {
    constexpr float kShown = 0.1f;
    return Share(picture, Around(plant + kLeavesAbovePlant, {90, 60}),
                 Near(ToColor(Rgba{107, 209, 51, 255}))) > kShown;
}

/// Whether a place looks as it did in `before`: nothing has been put there.
bool LooksAsBefore(const Pixels& before, const Pixels& now, Rect area) {
    constexpr float kTaken = 0.3f;
    return ShareChanged(before, now, area) < kTaken;
}

/// Takes the shovel to a place, and keeps the finger down.
void TakeShovel(Player& player, Vec2 to) {
    constexpr float kSeconds = 0.5f;
    const Vec2 from = Spot("Shovel").pixel();
    player.Down(from);
    if (Distance(from, to) < -kLift.y) player.Move(kSeconds / 2, from + kLift);
    player.Move(kSeconds, to);
}

}  // namespace

ChildRoad::ChildRoad(Playthrough& player, float movesPerSecond)
    : player(player), finger(player, {"ButtonHome", OnPopUp("PopUpAreYouSure", "ButtonNo")}, movesPerSecond) {
    player.movesPerSecond = movesPerSecond;
}

int ChildRoad::PotatoesInTheBasket() {
    int seen = 0;
    for (int place = 1; place <= kBasketPlaces; ++place)
        seen += finger.SeenShare(BasketPlace(place)) > kPeepsOut;
    return seen;
}

void ChildRoad::Play() {
    Enter();
    PlayScenes();
    LeaveGame(player);
}

void ChildRoad::Enter() {
    EnterGame(player, kChipsDoor);
    Start();
}

void ChildRoad::Start() {
    finger.Press("ButtonPlay");
    player.Until("Garden");
}

void ChildRoad::PlayScenes() {
    Dig();
    Next("PeelPotato");
    Hook();
    Rinse("Hose", kWashing, Stop::HomeQuestion);
    Rinse("Blower", kDrying, Stop::LetGo);
    Peel();
    Next("CutPotato");
    Cut();
    Next("FryChips");
    Fry();
    FillPlate();
    Next("AddSpices");
    RunMachine(kSpicing);
    Next("PackingMachine");
    RunMachine(kPacking);
    Next("ShelvesScene");
    StockShelves();
    Next("HomeScene_to");
}

void ChildRoad::Next(std::string_view scene) {
    finger.Press("ButtonNext");
    player.Until(scene);
}

void ChildRoad::StopHalfway(Stop stop) {
    const bool folded = stop == Stop::HomeQuestion && !finger.Sees("ButtonHome");
    if (folded) finger.Press("ButtonSettings");
    finger.StopHalfway(stop);
    if (!folded) return;
    // The panel folds away, and the screen does not answer a finger before.
    constexpr float kFolding = 0.5f;
    finger.Press("ButtonSettings");
    player.Wait(kFolding);
}

void ChildRoad::Dig() {
    player.Until("the garden", [] { return InScene("Garden"); });
    player.Until("the shovel", [&] { return finger.Sees("Shovel"); });
    const auto plantAt = [](int plant) { return Spot(fmt::format("Plant{}", plant)).pixel(); };
    // A plant that still has its leaves has its potato under it; the child digs the nearest.
    const auto untouchedPlant = [&]() -> std::optional<Vec2> {
        const Pixels now = finger.Look();
        const Vec2 shovel = Spot("Shovel").pixel();
        std::optional<Vec2> nearest;
        for (int plant = 1; plant <= kPlants; ++plant) {
            if (!LeavesShown(now, plantAt(plant))) continue;
            if (!nearest || Distance(plantAt(plant), shovel) < Distance(*nearest, shovel))
                nearest = plantAt(plant);
        }
        return nearest;
    };
    for (int potato = 1; potato <= kPotatoesToDig; ++potato) {
        finger.Begin(kDigging);
        const std::optional<Vec2> plant = untouchedPlant();
        if (!plant) throw std::runtime_error("The child sees no plant left to dig");
        DigAt(*plant, moreStops && potato == 2);
        finger.UntilSeen("the potato in the basket", [&] { return PotatoesInTheBasket() == potato; });
    }
}

void ChildRoad::DigAt(Vec2 plant, bool stop) {
    // The child holds the shovel's blade on the heap, moving on when the shovel rests away from it, until
    // the shovel goes back to where it lay, as it does when a potato shows.
    constexpr float kBackHome = 20, kOnTheHeap = 30;
    const Vec2 rest = Spot("Shovel").pixel();
    const Vec2 grip = plant + kBladeBelowGrip;
    Vec2 at = grip;
    const auto take = [&] {
        at = grip;
        TakeShovel(player, at);
    };
    take();
    // A shovel that was seen before it could be taken stays where it lay: the child tries again.
    while (Distance(Spot("Shovel").pixel(), rest) < kBackHome) {
        player.Up();
        finger.CheckTime();
        player.Wait(ChildFinger::kGlanceSeconds);
        take();
    }
    for (float held = 0; Distance(Spot("Shovel").pixel(), rest) > kBackHome;
         held += ChildFinger::kGlanceSeconds) {
        finger.CheckTime();
        // Halfway through the four digs.
        if (stop && held > kDigging.seconds / 4) {
            player.Up();
            StopHalfway(Stop::LetGo);
            stop = false;
            take();
        }
        const Vec2 shovel = Spot("Shovel").pixel();
        if (finger.StandsStill("Shovel") && Distance(shovel, grip) > kOnTheHeap &&
            Distance(shovel, rest) > kBackHome) {
            at = at + (grip - shovel);
            player.Move(ChildFinger::kGlanceSeconds, at);
        }
    }
    player.Up();
}

void ChildRoad::Hook() {
    player.Until("the sink", [] { return InScene("PeelPotato"); });
    finger.Begin({"hooking the potatoes", kHookingSeconds});
    // The hand shows the first potato onto the hook, where the child sees the empty claw hang; it then takes
    // the others there too, each once the claw hangs there empty again.
    std::optional<Vec2> hook, claw;
    finger.UntilSeen(
        "the hand", [&] { return hook.has_value(); },
        [&](const HandHint& hint) {
            claw = finger.SeenAt(kClaw);
            if (!claw) return;
            finger.FollowHint(hint);
            hook = hint.to;
        });
    // A potato that peeps out of the basket, where it is seen.
    const auto basketPotato = [&]() -> std::optional<Vec2> {
        for (int place = 1; place <= kBasketPlaces; ++place) {
            if (const auto seen = finger.SeenAt(BasketPlace(place), kPeepsOut)) return seen;
        }
        return {};
    };
    const auto hookBack = [&] {
        const std::optional<Vec2> seen = finger.SeenAt(kClaw);
        return seen && Distance(*seen, *claw) < 1 && finger.StandsStill("Holder");
    };
    // Once the basket is empty, it goes.
    for (std::optional<Vec2> potato = basketPotato(); potato; potato = basketPotato()) {
        finger.UntilSeen("the empty hook", [&] {
            potato = basketPotato();
            return !potato || hookBack();
        });
        if (!potato) break;
        finger.CheckTime();
        // As the hand showed it.
        const Vec2 path[] = {*potato, *hook};
        finger.Stroke(path, kCopiedSlideSeconds);
    }
}

void ChildRoad::Rinse(const std::string& tool, Task task, Stop stop) {
    const float hold = tool == "Hose" ? kWashingHold : kDryingHold;
    finger.Begin(task);
    std::optional<HandHint> shown;
    finger.UntilSeen(
        "the hand", [&] { return shown.has_value(); }, [&](const HandHint& hint) { shown = hint; });
    const Vec2 potato = Spot("WashedPotato").pixel();
    // The child takes the tool where the hand came down on it, and sweeps it the hand's way, as quickly as a
    // flick, to where the fingertip ended; there it holds it. The tool stays where it is let go, so the place
    // that the child held is there when it comes back.
    bool taken = false;
    const auto take = [&] {
        if (!std::exchange(taken, true)) {
            player.Down(shown->from);
            player.Move(ChildFinger::kFlickSeconds, shown->to);
            return;
        }
        player.Down(shown->to);
        player.Move(kCatchUp, shown->to + kLift);
        player.Move(kCatchUp, shown->to);
    };
    bool stopped = false;
    // Once the last potato is done, the tool flies away.
    for (int n = 0;; ++n) {
        if (n > 0) {
            finger.Begin(task);
            finger.UntilSeen("the next potato", [&] {
                return !finger.Sees(tool) ||
                       (finger.StandsStill("Holder") && PotatoShown(finger.Look(), potato));
            });
        }
        if (!finger.Sees(tool)) break;
        // The child holds the tool on the potato until the holder takes the potato away.
        take();
        for (float held = 0; PotatoShown(finger.Look(), potato); held += ChildFinger::kGlanceSeconds) {
            finger.CheckTime();
            if (!stopped && held > hold / 2) {
                player.Up();
                StopHalfway(stop);
                stopped = true;
                take();
            }
            player.Wait(ChildFinger::kGlanceSeconds);
        }
        player.Up();
    }
}

void ChildRoad::Peel() {
    // The skin twinkles where the peeler goes next; the hand shows how far the peeler is held below that.
    const auto twinkles = [&] { return finger.SeenAt("NextBand", kPeepsOut); };
    finger.Begin(kPeeling);
    std::optional<Vec2> belowTwinkles;
    finger.UntilSeen(
        "the hand", [&] { return belowTwinkles.has_value(); },
        [&](const HandHint& hint) {
            const std::optional<Vec2> seen = twinkles();
            if (!seen) return;
            belowTwinkles = hint.to - *seen;
            finger.FollowHint(hint);
        });
    int slices = 1;
    while (!finger.Sees("ButtonNext")) {
        finger.CheckTime();
        std::optional<Vec2> band;
        finger.UntilSeen("the skin twinkling", [&] {
            band = twinkles();
            return finger.Sees("ButtonNext") || (band && finger.StandsStill("Peeler"));
        });
        if (finger.Sees("ButtonNext")) break;
        if (slices++ % PeelPotatoScene::kSlicesPerPotato == 0) finger.Begin(kPeeling);
        finger.Carry("Peeler", *band + *belowTwinkles, kCarrySeconds);
    }
}

void ChildRoad::Cut() {
    player.Until("the board", [] { return InScene("CutPotato"); });
    finger.Begin(kCutting);
    const auto done = [&] { return !InScene("CutPotato") || finger.Sees("ButtonNext"); };
    CutAsAChild(finger, kKnifeStroke, done, [&](int strokes) {
        if (moreStops && strokes == kStrokesBeforeTheStop) StopHalfway(Stop::HomeQuestion);
    });
}

void ChildRoad::Fry() {
    player.Until("the fryer", [] { return InScene("FryChips"); });
    finger.Begin(kSwitchingOn);
    const auto switchShowsOn = [&] { return finger.Sees("ButtonFryer/On"); };
    // Where the chips hang over the fryer, until the oil is hot.
    const Vec2 hanging = Spot("Net/Chips").pixel();
    finger.UntilSeen("the fryer switched on", switchShowsOn);
    // Halfway through the heating the child asks to go home, looks at the question, and stays.
    finger.Begin(kHeating);
    player.Wait(kHeating.seconds / 2);
    StopHalfway(Stop::HomeQuestion);
    // The chips are down in the oil once they are seen deep in the fryer, at rest.
    finger.UntilSeen("the chips in the oil", [&] {
        const std::optional<Vec2> chips = finger.SeenAt("Net/Chips", kPeepsOut);
        return chips && hanging.y - chips->y > kChipsSink && finger.StandsStill("Net");
    });
    // The hand shows the switch once the chips are golden.
    finger.Begin(kFrying);
    finger.UntilSeen("the fryer switched off", [&] { return !switchShowsOn(); });
}

void ChildRoad::FillPlate() {
    finger.Begin(kServing);
    // Golden chips come out beside a plate; chips fried too short or too long leave only Replay.
    const auto plateShown = [&] { return finger.Sees("Plate"); };
    finger.UntilSeen("the chips out of the oil", [&] { return plateShown() || finger.Sees("ButtonReplay"); });
    if (!plateShown())
        throw std::runtime_error(
            "The child, in FryChips: the chips are not golden, and only Replay is offered");
    // The hand shows the first chip onto the plate; the child puts the others where it sees room on it.
    std::optional<Pixels> empty;
    finger.UntilSeen(
        "the hand", [&] { return empty.has_value(); },
        [&](const HandHint& hint) {
            empty = finger.Look();
            finger.FollowHint(hint);
        });
    const auto emptyPlace = [&]() -> std::optional<Vec2> {
        const Pixels now = finger.Look();
        for (int place = 1; place <= kChips; ++place) {
            const Vec2 at = Spot(fmt::format("Plate/Place{}", place)).pixel();
            if (LooksAsBefore(*empty, now, Around(at, {30, 30}))) return at;
        }
        return {};
    };
    const Vec2 plate = Spot("Plate").pixel();
    // The chips still in the basket, away from the plate.
    const auto chipLeft = [&]() -> std::optional<std::string> {
        for (int n = 1; n <= kChips; ++n) {
            const std::string chip = fmt::format("Chip{}", n);
            const std::optional<Vec2> seen = finger.SeenAt(chip);
            if (seen && Distance(*seen, plate) > kOffThePlate && finger.StandsStill(chip)) return chip;
        }
        return {};
    };
    while (!finger.Sees("ButtonNext")) {
        finger.CheckTime();
        std::optional<std::string> chip;
        std::optional<Vec2> place;
        finger.UntilSeen("a chip in the basket and room on the plate", [&] {
            chip = chipLeft();
            place = chip ? emptyPlace() : std::nullopt;
            return place || finger.Sees("ButtonNext");
        });
        if (!place) break;
        finger.Carry(*chip, *place, kCarrySeconds);
    }
}

void ChildRoad::RunMachine(Task task) {
    finger.Begin(task);
    finger.UntilSeen("Next", [&] { return finger.Sees("ButtonNext"); });
}

void ChildRoad::StockShelves() {
    player.Until("the shelves", [] { return InScene("ShelvesScene"); });
    finger.Begin(kShelving);
    std::optional<Pixels> empty;
    finger.UntilSeen(
        "the hand", [&] { return empty.has_value(); },
        [&](const HandHint& hint) {
            empty = finger.Look();
            finger.FollowHint(hint);
        });
    const auto placeAt = [](int place) { return Spot(fmt::format("Shelves/Place{}", place)).pixel(); };
    const auto emptyPlace = [&]() -> std::optional<Vec2> {
        const Pixels now = finger.Look();
        for (int place = 1; place <= kShelfPlaces; ++place) {
            if (LooksAsBefore(*empty, now, Around(placeAt(place), {40, 60}))) return placeAt(place);
        }
        return {};
    };
    // A bag that stands still on a mat.
    const auto bagOnAMat = [&]() -> Ref<Object> {
        for (const Ref<Object>& bag : Find("Bags")->children()) {
            const std::string path = "Bags/" + bag->name;
            const std::optional<Vec2> at = finger.SeenAt(path, kPeepsOut);
            if (at && at->y < kMatsBelow && finger.StandsStill(path)) return bag;
        }
        return {};
    };
    while (!finger.Sees("ButtonNext")) {
        finger.CheckTime();
        Ref<Object> bag;
        std::optional<Vec2> place;
        finger.UntilSeen("a bag and room for it", [&] {
            if (finger.Sees("ButtonNext")) return true;
            bag = bagOnAMat();
            place = bag ? emptyPlace() : std::nullopt;
            return place.has_value();
        });
        if (finger.Sees("ButtonNext")) break;
        finger.Carry(bag->name, *place, kCarrySeconds);
    }
}

}  // namespace playhouse::chips
