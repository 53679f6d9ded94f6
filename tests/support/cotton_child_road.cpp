#include "tests/support/cotton_child_road.h"

#include "framework/framework.h"
#include "games/cotton/gameplay.h"
#include "tests/support/child_doors.h"
#include "tests/support/cotton_road.h"
#include "tests/support/seen_things.h"

namespace playhouse::cotton {
namespace {

using Stop = ChildFinger::Stop;

constexpr std::string_view kVideoForALock = "show_Inter_Video_Ad 12";

// What the game's rules give each step, in seconds.
/// A choice flies to the middle in 2 s (the stick a second later), is held for 0.5 s and fades in 0.5 s;
/// then the next menu slides in in 0.7 s.
constexpr float kChoiceSeconds = 5;
/// The flavour's flight, hold and fade (7 s) and 1 s more; then the machine is brought in and the flavour
/// poured into it for 9.7 s before its switch answers.
const Task kToTheSwitch{"the machine", 18};
/// The machine grows and starts; on the first game the stick's hand comes at once, later after 9 s.
const Task kToTheStick{"the stick", 12};
/// 9⅓ s of stirring grow the cotton; it then stands up on its stick within a second.
const Task kStirring{"stirring", 10.5f};
/// The decoration menus open 5 s after the stick reports the cotton whole.
const Task kToTheDecorations{"the decorations", 6};
/// Two photographs and a pause (1.2 s), the curtain over the scene and open again.
const Task kToTheEating{"the wrapped candy", 4};
/// 0.4 s, then the wrapping swings open in 1 s.
const Task kUnwrapping{"unwrapping", 1.4f};
/// The rules give no time: some twenty bites a second apart, and a hand or two to show the last crumbs.
const Task kEating{"eating", 25};

/// Where the wrapping is drawn around the candy, how much of it changes as it opens, and how little
/// once it has.
const Rect kWrapped = Around(kCandy, {260, 330});
constexpr float kOpened = 0.1f, kStill = 0.002f;

/// A bite, and a look at what it did once the crumbs have fallen.
constexpr float kBiteSeconds = 1;

Vec2 Middle(std::span<const Vec2> path) {
    Vec2 sum{0};
    for (const Vec2 place : path) sum = sum + place;
    return sum * (1.f / path.size());
}

/// Whether the hand went round and round, as a stirring hand does, rather than tapping or sliding.
bool GoesRound(std::span<const Vec2> path) {
    constexpr float kRound = 360;
    const Vec2 middle = Middle(path);
    float turned = 0;
    for (size_t n = 1; n < path.size(); ++n) {
        if (Distance(path[n], middle) < 1 || Distance(path[n - 1], middle) < 1) continue;
        const float step = AngleOf(path[n] - middle) - AngleOf(path[n - 1] - middle);
        turned += std::abs(std::remainder(step, 360.f));
    }
    return turned > kRound;
}

/// Whether the child sees the thing and it has stayed where it is drawn since the last time this was asked: a
/// menu that slides in is not tapped on its way, and one that bobs in place is.
std::function<bool()> AtRest(ChildFinger& finger, std::function<Ref<Object>()> thing) {
    return [&finger, thing = std::move(thing), was = std::optional<Vec2>()]() mutable {
        const Ref<Object> object = thing();
        if (!object || !finger.Sees(*object)) return false;
        const Vec2 now = Spot(*object).pixel();
        return std::exchange(was, now) == now;
    };
}

/// The candy has stood up on its stick in the middle of the screen, in front of the machine's face, where
/// nothing else moves much while the child stirs.
ChildFinger::LooksDone CandyStoodUp(Pixels stirring) {
    constexpr Vec2 kReach{120, 40};
    constexpr float kCovered = 0.5f;
    return [stirring = std::move(stirring)](const Pixels& now) {
        return ShareChanged(stirring, now, Around(kScreenSize / 2.f, kReach)) > kCovered;
    };
}

/// What a child eating the candy keeps in mind: what the candy looked like at first, what its bites took,
/// and where a bite changed nothing. Candy is what a bite takes, whatever its colours, and not the stick,
/// the bag or the scene, which stay: so the child first bites the middle of the candy, where it stands above
/// the middle of the screen, learns the colours that went, and goes on to what is still of those colours
/// beside what it has eaten.
class CandyInSight {
public:
    explicit CandyInSight(Pixels unwrapped)
        : first_(std::move(unwrapped)),
          gone_(first_.width() * first_.height()),
          goneNear_(CellOf(first_.width(), first_.height()) + 1) {}

    /// Candy that it can see and has not bitten yet, as far as it can from where it has bitten.
    std::optional<Vec2> NextBite(const Pixels& seen) const {
        constexpr int kStep = 6;
        if (bites_.empty()) return kCandy;
        std::vector<Vec2> left = Matching(
            seen, WholeScreen(), [](Rgba) { return true; }, kStep);
        std::erase_if(left, [&](Vec2 place) {
            return !Noticeable(seen, place) || Nearest(fruitless_, place) < kTried ||
                   Nearest(bites_, place) < kEaten;
        });
        if (left.empty()) return {};
        return *std::ranges::max_element(left, {}, [&](Vec2 place) { return Nearest(bites_, place); });
    }

    void Bitten(Vec2 place, const Pixels& before, const Pixels& after) {
        constexpr Vec2 kAround{40, 40};
        constexpr float kChanged = 0.05f;
        bites_.push_back(place);
        if (ShareChanged(before, after, Around(place, kAround)) < kChanged) fruitless_.push_back(place);
        Learn(place, after);
    }

private:
    /// How near a bite the candy is gone, and how near one that changed nothing it is not worth another try.
    static constexpr float kEaten = 36, kTried = 30;
    /// Further from what has gone than this is not the same candy.
    static constexpr float kBeside = 64;
    /// A colour that changed this much is gone; floss bitten thin changes less, and is candy still.
    static constexpr float kGone = 0.25f;
    static constexpr float kAlike = 0.1f;

    static float Nearest(const std::vector<Vec2>& places, Vec2 to) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 place : places) nearest = std::min(nearest, Distance(place, to));
        return nearest;
    }

    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * first_.width() + x; }
    /// The screen in squares, for what is beside what.
    static constexpr int kCell = 16;
    size_t CellOf(int x, int y) const {
        return static_cast<size_t>(y / kCell) * (first_.width() / kCell + 1) + x / kCell;
    }

    /// What the bite took, and the colours that it had.
    void Learn(Vec2 bite, const Pixels& after) {
        constexpr Vec2 kReach{72, 72};
        const Rect around = Around(bite, kReach);
        for (int y = std::max(0, int(around.min.y)); y < std::min(first_.height(), int(around.max.y)); ++y) {
            for (int x = std::max(0, int(around.min.x)); x < std::min(first_.width(), int(around.max.x));
                 ++x) {
                if (gone_[IndexOf(x, y)] || Near(ToColor(first_.At(x, y)), kGone)(after.At(x, y))) continue;
                gone_[IndexOf(x, y)] = true;
                goneNear_[CellOf(x, y)] = true;
                if (!OfTheCandy(first_.At(x, y))) colours_.push_back(ToColor(first_.At(x, y)));
            }
        }
    }

    bool OfTheCandy(Rgba pixel) const {
        return std::ranges::any_of(colours_, [&](Color colour) { return Near(colour, kAlike)(pixel); });
    }

    bool BesideWhatWent(Vec2 place) const {
        for (int y = int(place.y - kBeside); y <= place.y + kBeside; y += kCell) {
            for (int x = int(place.x - kBeside); x <= place.x + kBeside; x += kCell) {
                if (first_.Contains(x, y) && goneNear_[CellOf(x, y)]) return true;
            }
        }
        return false;
    }

    /// Candy, thick or thin, of the candy's colours, where it was at first.
    bool CandyAt(const Pixels& seen, Vec2 place) const {
        const int x = static_cast<int>(place.x), y = static_cast<int>(place.y);
        return seen.Contains(x, y) && !gone_[IndexOf(x, y)] && OfTheCandy(first_.At(x, y)) &&
               Near(ToColor(first_.At(x, y)), kGone)(seen.At(x, y));
    }

    /// Whether candy at that place is more than a speck, beside what the child has eaten: a child does not
    /// see a line or a dot of a few pixels.
    bool Noticeable(const Pixels& seen, Vec2 place) const {
        constexpr float kSpeck = 4;
        return std::ranges::all_of(std::array{Vec2{0, 0}, Vec2{-kSpeck, 0}, Vec2{kSpeck, 0}, Vec2{0, -kSpeck},
                                              Vec2{0, kSpeck}},
                                   [&](Vec2 side) { return CandyAt(seen, place + side); }) &&
               BesideWhatWent(place);
    }

    Pixels first_;
    std::vector<bool> gone_, goneNear_;
    std::vector<Color> colours_;
    std::vector<Vec2> bites_, fruitless_;
};

}  // namespace

ChildRoad::ChildRoad(Playthrough& player, float movesPerSecond)
    // The game leaves at once by its home button: there is no question to open and answer.
    : player(player), finger(player, {}, movesPerSecond) {}

void ChildRoad::Play() {
    Enter();
    MakeAndEat();
    Leave();
}

void ChildRoad::Enter() {
    EnterAsAChild(player, finger, kCottonDoor);
    finger.Press("ButtonPlay");
}

void ChildRoad::MakeAndEat() {
    Choose();
    SwitchOn();
    Spin();
    Decorate();
    Unwrap();
    Eat();
}

void ChildRoad::Pick(const std::string& menu, int liked, int free) {
    const auto button = [&](int number) { return fmt::format("{0}s/{0}{1}", menu, number); };
    finger.Begin({"a choice", kChoiceSeconds});
    finger.UntilSeen(menu, AtRest(finger, [&] { return Find(button(liked)); }));
    player.TakeRequests();
    // The game may still hold its taps while the last choice goes: a child whose tap did nothing taps again.
    for (;;) {
        const bool happened = TapSeen(button(liked));
        const std::vector<std::string> asked = player.TakeRequests();
        if (std::ranges::find(asked, kVideoForALock) != asked.end()) break;
        if (happened) return;
    }
    // It was under a lock: the child watches the video and taps it again, or takes one that it can reach.
    if (player.options.flags.video == 1) player.Answer("GetVideoCallback", "true");
    while (!TapSeen(button(player.options.flags.video == 1 ? liked : free))) {
    }
}

bool ChildRoad::TapSeen(const std::string& path) {
    constexpr float kSomethingHappened = 0.05f;
    finger.CheckTime();
    const Pixels before = finger.Look();
    finger.Tap(path);
    player.Wait(ChildFinger::kGlanceSeconds);
    return ShareChanged(before, finger.Look(), WholeScreen()) > kSomethingHappened;
}

void ChildRoad::Choose() {
    Pick("Shape", shape, kHeart);
    Pick("Stick", kFirstStick, kFirstStick);
    Pick("Flavor", flavor, kFirstFlavor);
}

std::vector<Vec2> ChildRoad::WatchTheHand(std::string_view what) {
    finger.UntilSeen(what, [] { return HandSeen().has_value(); });
    return WatchHand(player);
}

void ChildRoad::SwitchOn() {
    finger.Begin(kToTheSwitch);
    const std::vector<Vec2> hand = WatchTheHand("the switch");
    finger.FollowHint({hand.front(), hand.back()});
}

void ChildRoad::Spin() {
    finger.Begin(kToTheStick);
    for (;;) {
        const std::vector<Vec2> hand = WatchTheHand("the stick");
        if (GoesRound(hand)) {
            const Vec2 bowl = Middle(hand);
            float arm = 0;
            for (const Vec2 place : hand) arm += Distance(place, bowl) / hand.size();
            finger.Begin(kStirring);
            finger.TurnUntilLooksDone(bowl, arm, CandyStoodUp(finger.Look()), Stop::LetGo);
            return;
        }
        // The switch did not take the tap, and the hand shows it again.
        finger.FollowHint({hand.front(), hand.back()});
    }
}

Vec2 ChildRoad::Take(int group, int item, const Pixels& bare) {
    constexpr float kRowSeconds = 2;
    finger.Press(fmt::format("ButtonDecoration{}", group));
    finger.Begin({"the row", kRowSeconds});
    // The row slides in; the child taps a tile once it has come to rest.
    finger.UntilSeen("the row to rest", AtRest(finger, [item] { return Ref<Object>(ItemTileAt(item)); }));
    // A new decoration comes in the middle of the frame that handles it, with a handle at each of two
    // corners; the frame that it took from the last one is gone. A tap that brought nothing, while the game
    // held its taps, the child makes again.
    constexpr float kAboveTheRow = 100, kDecorationSize = 60;
    constexpr int kGlancesForIt = 4;
    const Spot tile(ItemTileAt(item));
    const Rect aboveTheRow{{0, tile.pixel().y + kAboveTheRow}, kScreenSize};
    for (;;) {
        const Pixels before = finger.Look();
        finger.Tap(tile);
        for (int glance = 0; glance < kGlancesForIt; ++glance) {
            finger.CheckTime();
            player.Wait(ChildFinger::kGlanceSeconds);
            const std::optional<Vec2> came =
                WhatCame(finger.Look(), {&before, &bare}, aboveTheRow, kDecorationSize);
            if (came) return *came;
        }
    }
}

void ChildRoad::Decorate() {
    finger.Begin(kToTheDecorations);
    finger.UntilSeen("the decorations", AtRest(finger, [] { return Find("ButtonDecoration1"); }));
    const Pixels bare = finger.Look();
    const auto place = [&](int group, int item, Vec2 by) {
        FlickUntilItMoves(player, finger, Take(group, item, bare), by);
    };
    place(1, 2, {-120, 60});
    place(2, 1, {120, 40});
    place(3, 2, {0, -120});
    finger.Press("ButtonNext");
    for (const int group : {4, 5, 7}) Take(group, 2, bare);
    place(6, 1, {-200, -150});
    finger.Press("ButtonNext");
}

void ChildRoad::Unwrap() {
    finger.Begin(kToTheEating);
    finger.UntilSeen("the wrapped candy", AtRest(finger, [] { return Find("ButtonTapToEat"); }));
    const Pixels wrapped = finger.Look();
    // The scene takes no tap for a moment after it opens: the child taps until the button goes.
    finger.Press("ButtonTapToEat");
    finger.Begin(kUnwrapping);
    finger.UntilSeen("the wrapping to open", [&, last = wrapped]() mutable {
        const Pixels now = finger.Look();
        const bool still = ShareChanged(std::exchange(last, now), now, kWrapped) < kStill;
        return still && ShareChanged(wrapped, now, kWrapped) > kOpened;
    });
}

void ChildRoad::Eat() {
    const auto ended = [this] { return finger.Sees(OnPopUp("EndMenu", "ButtonHome")); };
    finger.Begin(kEating);
    CandyInSight sight(finger.Look());
    while (!ended()) {
        finger.CheckTime();
        std::optional<Vec2> bite = sight.NextBite(finger.Look());
        if (!bite) {
            // Nothing left that the child can see: the end comes, or the hand shows where.
            finger.UntilSeen("the end or the hand", [&] { return ended() || HandSeen(); });
            if (ended()) break;
            bite = HandSeen();
        }
        const Pixels before = finger.Look();
        finger.Tap(*bite);
        player.Wait(kBiteSeconds);
        sight.Bitten(*bite, before, finger.Look());
    }
}

void ChildRoad::Leave() {
    finger.Press(OnPopUp("EndMenu", "ButtonHome"));
    LeaveAsAChild(finger, kCottonDoor);
}

}  // namespace playhouse::cotton
