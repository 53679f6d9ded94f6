#include "tests/support/slushy_child_road.h"

#include <bitset>

#include "framework/framework.h"
#include "tests/support/child_doors.h"
#include "tests/support/child_knife.h"
#include "tests/support/seen_things.h"

namespace playhouse::slushy {
namespace {

using Stop = ChildFinger::Stop;
constexpr float kStallSeconds = ChildFinger::kStallSeconds;

constexpr const char* kNext = "TopButtonsHolder/ButtonNext";
/// The tab of candies, which only the slush's decoration shows.
constexpr const char* kCandies = "ButtonCandy";

// What the game's rules give each step, in seconds.
/// The curtain closes over the home scene and opens on the cup; after a drink, the cup comes at once.
constexpr Task kToTheCup{"going to the cup", 3};
/// A pattern, a stroke of paint and a sticker, each chosen from its popup.
constexpr Task kDecorating{"decorating the cup", 12};
/// A cup of 224 units at 25 units a second, and its crown.
constexpr Task kPouring{"pouring", 10};
/// Choosing a mold, four pours of the pitcher, and the freezer's work.
constexpr float kMakingIceSeconds = 25;
/// Three seconds of setting up, then for each of two fruits: flown in and the knife set, three strokes that
/// each set the knife again, and flown away.
constexpr float kCuttingSeconds = 18;
/// Two dishes tipped in, the blender's base brought in, and ten seconds of turning.
constexpr float kDishesSeconds = 14;
constexpr Task kTurning{"turning the blender", 10};
/// A full cup empties in about 6.7 s of holding.
constexpr Task kDrinking{"drinking", 7};

bool InScene(std::string_view scene) {
    return Scenes().active() == scene && !IsLeavingScene();
}

/// Whether the screen still shows the scene that `before` showed: the curtain has not come over it.
bool SameScene(const Pixels& before, const Pixels& now, Rect wall) {
    constexpr float kMoved = 0.1f;
    return ShareChanged(before, now, wall) < kMoved;
}

/// The pour ends where the slush stands under the rim: two patches beside the stream, which the child
/// compares with the empty cup.
ChildFinger::LooksDone CupLooksFull(Pixels empty) {
    // Just under the rim's ellipse, where the slush stands when the cup looks full.
    const Vec2 rim = Spot("CupStand/Cup").pixel() + Vec2{0, 110};
    return [empty = std::move(empty), rim](const Pixels& now) {
        constexpr float kFilled = 0.9f;
        const Rect wall = Around(rim + Vec2{-330, 0}, {30, 30});
        return SameScene(empty, now, wall) &&
               std::ranges::all_of(std::array{Vec2{-110, 0}, Vec2{110, 0}}, [&](Vec2 side) {
                   return ShareChanged(empty, now, Around(rim + side, {30, 6})) > kFilled;
               });
    };
}

/// The colours that a child takes for the slush, each told apart to a sixteenth: those that the full cup
/// shows in its middle and not under its floor, where its rim and its coaster stay as they are.
class SlushColours {
public:
    SlushColours(const Pixels& full, Vec2 cup) {
        // Left of the middle, where the hand that shows where to drink does not lie.
        const Rect body = Around(cup + Vec2{-70, 40}, {40, 230});
        const Rect underTheFloor = Around(cup + Vec2{0, -236}, {140, 10});
        slush_ = Of(full, body) & ~Of(full, underTheFloor);
    }

    bool operator()(Rgba pixel) const { return slush_.test(KeyOf(pixel)); }

private:
    static constexpr int kLevels = 16;
    using Set = std::bitset<kLevels * kLevels * kLevels>;

    static size_t KeyOf(Rgba pixel) {
        constexpr int kShift = 4;
        return ((pixel.r >> kShift) * kLevels + (pixel.g >> kShift)) * kLevels + (pixel.b >> kShift);
    }
    static Set Of(const Pixels& picture, Rect area) {
        Set colours;
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) colours.set(KeyOf(picture.At(x, y)));
        }
        return colours;
    }

    Set slush_;
};

/// Whether a straw stands in the cup: the slush and the lid hide most of it, and its top shows above them.
bool StrawSeenInTheCup() {
    constexpr float kTopShows = 0.1f;
    return Sight([](const Graphic& graphic) { return graphic.object().name == "StrawCup"; }).share() >
           kTopShows;
}

/// A picture that is never done: the finger holds on while something happens.
bool PoursOn(const Pixels& /*seen*/) {
    return false;
}

/// The jar looks mixed once the slush stands high in it, where the pieces were before, and stays as it is:
/// while the handle turns, the slush rises and the pieces tumble, and once it is mixed the pieces are gone
/// and the cheer over the jar settles.
ChildFinger::LooksDone JarLooksMixed(Pixels unmixed) {
    const Rect top = Around(Spot("Jar/Inside").pixel() + Vec2{0, 140}, {90, 8});
    std::optional<Pixels> before;
    return [unmixed = std::move(unmixed), top, before](const Pixels& now) mutable {
        constexpr float kCovered = 0.6f, kStill = 0.1f;
        const bool mixed =
            ShareChanged(unmixed, now, top) > kCovered && before && ShareChanged(*before, now, top) < kStill;
        before = now;
        return mixed;
    };
}

}  // namespace

ChildFinger::LooksDone CupLooksEmpty(const Pixels& full) {
    constexpr float kNoneLeft = 0.01f;
    const Vec2 cup = Spot("CupStand/Cup").pixel();
    // Where the slush is seen last: the middle of the floor, which the cup's front draws on as it sinks.
    const Rect foot = Around(cup + Vec2{0, -212}, {60, 12});
    std::optional<double> emptySince;
    return [slush = SlushColours(full, cup), foot, emptySince](const Pixels& now) mutable {
        if (Share(now, foot, slush) >= kNoneLeft) {
            emptySince.reset();
            return false;
        }
        if (!emptySince) emptySince = Time().realElapsed();
        return Time().realElapsed() - *emptySince >= ChildFinger::kGlanceSeconds;
    };
}

ChildRoad::ChildRoad(Playthrough& player, float movesPerSecond)
    : player(player),
      finger(player, {"ButtonHome", OnPopUp("PopUpAreYouSure", "ButtonNo")}, movesPerSecond) {}

void ChildRoad::Play() {
    Enter();
    DecorateCup();
    FillCup();
    DecorateSlush();
    Drink();
    finger.Begin(kToTheCup);
    finger.UntilSeen("another cup to decorate", [&] { return finger.Sees("ButtonPattern"); });
    Leave();
}

void ChildRoad::Enter() {
    EnterAsAChild(player, finger, kSlushyDoor);
    finger.Press("ButtonPlay");
    finger.Begin(kToTheCup);
    finger.UntilSeen("the cup to decorate", [&] { return finger.Sees("ButtonPattern"); });
}

void ChildRoad::DecorateCup() {
    finger.Begin(kDecorating);
    const Vec2 cup = Spot("Cup").pixel();
    finger.Press("ButtonPattern");
    finger.Press(OnPopUp("PopUpPatterns", "Tiles/Button2"));
    finger.Press("ButtonPaint");
    finger.Press(OnPopUp("PopUpFingerPainting", "ButtonColor5"));
    finger.Flick(cup + Vec2{-180, -120}, cup + Vec2{180, -100}, 0.3f);
    finger.Press(OnPopUp("PopUpFingerPainting", "ButtonAccept"));
    // The sticker is what comes on the cup once it has been chosen, with the frame that turns it.
    constexpr Vec2 kAroundTheCup{260, 300}, kUpTheCup{0, 120};
    constexpr float kStickerSize = 60;
    const Rect onTheCup = Around(cup, kAroundTheCup);
    const Pixels painted = Settled(player, finger, onTheCup);
    finger.Press("ButtonSticker");
    finger.Press(OnPopUp("PopUpStickers", "Tiles/Button1"));
    const std::optional<Vec2> sticker =
        WhatCame(Settled(player, finger, onTheCup), {&painted}, onTheCup, kStickerSize);
    if (!sticker) throw std::runtime_error("The child sees no sticker come on the cup");
    FlickUntilItMoves(player, finger, *sticker, kUpTheCup);
    finger.Press(kNext);
    player.Until("SelectFlavor");
}

void ChildRoad::FillCup() {
    player.Until("the flavours", [] { return InScene("SelectFlavor"); });
    // The child sees the cup empty once the curtain is open and the hand shows where to pour.
    std::optional<Pixels> empty;
    finger.Begin({"waiting for the hand", kStallSeconds});
    finger.UntilSeen(
        "the full cup to go on", [&] { return finger.Sees(kCandies); },
        [&](const HandHint& hint) {
            if (!empty) {
                empty = finger.Look();
                finger.Begin(kPouring);
            }
            // Sent back to a cup that looks full already, the child holds on for as long as it pours.
            const ChildFinger::LooksDone full = CupLooksFull(*empty);
            const ChildFinger::LooksDone done = full(finger.Look()) ? PoursOn : full;
            if (finger.HoldUntilLooksDone(hint.from, done, Stop::HomeQuestion) || InScene("SelectFlavor"))
                return;
            player.Until("the next scene", [] { return InScene("MakeIce") || InScene("SlushDecoration"); });
            if (Scenes().active() != "MakeIce") return;
            // The container was empty, and the tap on it opened its refill.
            Refill();
            empty.reset();
            finger.Begin({"waiting for the hand", kStallSeconds});
        });
}

void ChildRoad::Refill() {
    MakeIce();
    CutFruit();
    MixSlush();
    player.Until("SelectFlavor");
}

void ChildRoad::MakeIce() {
    constexpr int kCells = 4;
    constexpr Vec2 kCellReach{30, 30};
    constexpr float kFilled = 0.3f;
    // The pitcher is taken by its belly and lags behind the finger, so the finger aims past the cell.
    constexpr Vec2 kPastTheCell{20, -50};
    player.Until("MakeIce");
    finger.Begin({"making ice", kMakingIceSeconds});
    const auto cellAt = [](int cell) { return Spot(fmt::format("Mold/Cell{}", cell)).pixel(); };
    // The child takes the mold that the hand shows, and looks at it once it has come to rest.
    bool tookMold = false;
    finger.UntilSeen(
        "the hand", [&] { return tookMold; },
        [&](const HandHint& hint) {
            finger.FollowHint(hint);
            tookMold = true;
        });
    finger.UntilSeen("the mold to rest",
                     [&] { return finger.StandsStill("Mold/Cell1") && finger.StandsStill("Pitcher"); });
    const Pixels emptyMold = finger.Look();
    // Then it fills what it sees empty.
    const auto emptyCell = [&]() -> std::optional<Vec2> {
        if (!finger.Sees("Pitcher") || !finger.StandsStill("Pitcher")) return {};
        const Pixels now = finger.Look();
        for (int cell = 1; cell <= kCells; ++cell) {
            if (ShareChanged(emptyMold, now, Around(cellAt(cell), kCellReach)) < kFilled) return cellAt(cell);
        }
        return {};
    };
    while (Scenes().active() != "CutFruit") {
        if (const std::optional<Vec2> cell = emptyCell()) {
            finger.Carry("Pitcher", *cell + kPastTheCell, 0.5f);
            continue;
        }
        finger.UntilSeen("the fruit", [&] { return Scenes().active() == "CutFruit" || emptyCell(); });
    }
}

void ChildRoad::CutFruit() {
    constexpr Vec2 kStroke{0, -480};
    player.Until("the fruit", [] { return InScene("CutFruit"); });
    finger.Begin({"cutting the fruit", kCuttingSeconds});
    CutAsAChild(finger, kStroke, [] { return !InScene("CutFruit"); });
}

void ChildRoad::MixSlush() {
    player.Until("the dishes", [] { return InScene("MixSlush"); });
    finger.Begin({"tipping the dishes", kDishesSeconds});
    // The circle drawn about the handle shows it to be turned.
    finger.UntilSeen("the blender's handle", [&] { return finger.Sees("TutorialRotate"); });
    const Pixels unmixed = finger.Look();
    finger.Begin(kTurning);
    finger.TurnUntilLooksDone(Spot("Handle").pixel(), 90, JarLooksMixed(unmixed), Stop::LetGo);
    if (!InScene("MixSlush"))
        throw std::runtime_error(
            "The child turned the blender on into the next scene: the jar never looked mixed");
    player.Until("the flavours", [] { return Scenes().active() == "SelectFlavor"; });
}

void ChildRoad::DecorateSlush() {
    const Vec2 cup = Spot("Cup").pixel();
    finger.Press("SelectDecorationMenu/ScrollRect/Content/Button1");
    for (const Vec2 place : {Vec2{-90, 250}, Vec2{90, 250}, Vec2{0, 300}}) finger.Tap(cup + place);
    finger.Press(kNext);
    finger.Begin({"the straw", 10});
    finger.UntilSeen("a straw in the cup", StrawSeenInTheCup);
    finger.Press(kNext);
    player.Until("DrinkSlush");
}

void ChildRoad::Drink() {
    player.Until("the drink", [] { return InScene("DrinkSlush"); });
    finger.Begin(kDrinking);
    // The child sees the cup full when the hand shows where to drink.
    std::optional<ChildFinger::LooksDone> empty;
    finger.UntilSeen(
        "the cup to look empty", [&] { return empty && (*empty)(finger.Look()); },
        [&](const HandHint& hint) {
            if (!empty) empty = CupLooksEmpty(finger.Look());
            finger.HoldUntilLooksDone(hint.from, *empty, Stop::LetGo);
        });
    finger.Press(OnPopUp("PopUpReply", "ButtonNext"));
}

void ChildRoad::Leave() {
    finger.Press("ButtonHome");
    finger.Press(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    LeaveAsAChild(finger, kSlushyDoor);
}

}  // namespace playhouse::slushy
