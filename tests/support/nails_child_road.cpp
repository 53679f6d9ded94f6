#include "tests/support/nails_child_road.h"

#include "content/common/curtain.h"
#include "content/common/motions.h"
#include "framework/framework.h"
#include "tests/support/child_doors.h"
#include "tests/support/nail_surface.h"
#include "tests/support/seen_things.h"

namespace playhouse::nails {
namespace {

using Stop = ChildFinger::Stop;
constexpr float kGlance = ChildFinger::kGlanceSeconds;

// What the game's rules give each step, in seconds.
/// A curtain closes over a scene and opens on the next.
constexpr float kSceneChange = 2 * kCurtainSeconds;
/// A list pops in, the child glances at it and taps, and the list is put away 1.2 s after the tap.
constexpr float kListSeconds = kPopInSeconds + kGlance + 1.2f;
/// The arrows come 5 s after the last press, counted in steps of half a second.
constexpr float kArrowsAfter = 5.5f;
/// What is put on the nail or the hand comes at once: the time is the child's glance and flick.
constexpr float kAtOnce = kGlance + ChildFinger::kFlickSeconds + kGlance;
/// A stroke across the big nail, 540 pixels high, at every height of the brush, 33, each looked at.
constexpr Task kPainting{"painting the nail", 17 * (ChildFinger::kFlickSeconds + kGlance)};

/// What comes on the nail or the hand is greeted by a burst of stars, which the child watches fall.
constexpr float kCheerSeconds = 1.5f;
/// A decoration or a tattoo, the smallest that the child takes for one.
constexpr float kOrnamentSize = 60;
constexpr Vec2 kAroundTheNail{200, 300}, kAroundTheTattoos{200, 200};

constexpr int kFingers = 5;
constexpr int kMostItems = 16;
constexpr std::string_view kVideoForALock = "show_Inter_Video_Ad 14";

/// Until the child sees a thing of the scene that it goes to, once the curtain has opened on it.
void Arrive(ChildFinger& finger, const std::string& thing) {
    finger.UntilSeen(thing, [&] { return finger.Sees(thing); });
}

/// Things that only these scenes show.
const std::string kInTheHandScene = "ButtonCopy", kInTheFingerScene = "ButtonDone",
                  kInTheFinalScene = "ButtonSparkles";

/// The share of the pixels of a square around `a` that look as they do at the same place around `b`.
float Alike(const Pixels& picture, Vec2 a, Vec2 b, float reach) {
    constexpr float kTolerance = 0.08f;
    int alike = 0, places = 0;
    for (float dy = -reach; dy < reach; ++dy) {
        for (float dx = -reach; dx < reach; ++dx) {
            const Vec2 p = a + Vec2{dx, dy}, q = b + Vec2{dx, dy};
            ++places;
            if (!picture.Contains(p.x, p.y) || !picture.Contains(q.x, q.y)) continue;
            alike += Near(ToColor(picture.At(q.x, q.y)), kTolerance)(picture.At(p.x, p.y));
        }
    }
    return static_cast<float>(alike) / places;
}

/// Taps the first item of the open list whose corner does not show the lock that the child saw on the one it
/// liked.
void TapAFreeItem(ChildFinger& finger, const std::string& tool, const std::string& liked) {
    constexpr Vec2 kLockCorner{62, 70};
    constexpr float kLockReach = 24, kLocked = 0.8f;
    const Pixels list = finger.Look();
    const Vec2 lock = Spot(liked).pixel() + kLockCorner;
    for (int item = 0; item < kMostItems; ++item) {
        const std::string path = fmt::format("Content/Item{}", item);
        if (!finger.Sees(path)) continue;
        if (Alike(list, Spot(path).pixel() + kLockCorner, lock, kLockReach) < kLocked)
            return finger.Tap(path);
    }
    throw std::runtime_error(fmt::format("The child sees nothing free in the list of {}", tool));
}

}  // namespace

ChildRoad::ChildRoad(Playthrough& player, float movesPerSecond)
    : player(player), finger(player, {"ButtonHome", OnPopUp("PopUpAreYouSure", "ButtonNo")}, movesPerSecond) {
    // A child glances at a button that has come before it taps it.
    player.lookBeforePress = kGlance;
}

void ChildRoad::Play() {
    Enter();
    Choose("Shapes", 7);
    FollowTheArrows(painted);
    PaintNail();
    DecorateNail();
    CopyNail(painted);
    Adorn();
    Admire();
    Leave();
}

void ChildRoad::Enter() {
    EnterAsAChild(player, finger, kNailsDoor);
    finger.Begin({"choosing a hand", kSceneChange + kListSeconds});
    finger.Press("ButtonPlay");
    finger.Press("Content/Hand1");
    Arrive(finger, kInTheHandScene);
    finger.CheckTime();
}

void ChildRoad::Choose(const std::string& tool, int liked) {
    finger.Begin({"choosing from a list", kListSeconds});
    finger.Press("Button" + tool);
    constexpr float kNothingHappened = 0.05f;
    constexpr Vec2 kItemReach{80, 80};
    const std::string item = fmt::format("Content/Item{}", liked);
    // The list pops in, and takes no tap before it stands still.
    finger.UntilSeen("the list to open", [&] { return finger.Sees(item); });
    Settled(player, finger, Around(Spot(item).pixel(), kItemReach));
    player.TakeRequests();
    const Pixels before = finger.Look();
    finger.Tap(item);
    player.Wait(kGlance);
    if (ShareChanged(before, finger.Look(), WholeScreen()) < kNothingHappened) {
        // It was under a lock. Where videos are offered, one plays and the item comes; where they are not,
        // the child takes an item that it can reach.
        const std::vector<std::string> asked = player.TakeRequests();
        if (player.options.flags.video == 1 && std::ranges::find(asked, kVideoForALock) != asked.end()) {
            player.Answer("GetVideoCallback", "true");
        } else {
            TapAFreeItem(finger, tool, item);
        }
    }
    finger.UntilSeen("the list to close", [&] { return !finger.Sees(item); });
    finger.CheckTime();
}

void ChildRoad::FollowTheArrows(int nail) {
    // The arrows point down at the nails from just above their tips.
    constexpr Vec2 kOverTheNail{0, 105}, kArrowReach{40, 45}, kUnderTheArrow{0, -100};
    constexpr float kArrowSeen = 0.15f;
    finger.Begin({"following the arrows", kArrowsAfter + kSceneChange});
    const Rect over = Around(Spot(fmt::format("Nail{}", nail)).pixel() + kOverTheNail, kArrowReach);
    const Pixels hand = Settled(player, finger, over);
    const auto arrow = [&]() -> std::optional<Vec2> {
        const Pixels came = NewSince(finger.Look(), {&hand});
        if (Share(came, over, New()) < kArrowSeen) return {};
        return CentreOf(came, over, New());
    };
    finger.UntilSeen("the arrows", [&] { return arrow().has_value(); });
    finger.Tap(*arrow() + kUnderTheArrow);
    Arrive(finger, kInTheFingerScene);
    finger.CheckTime();
}

void ChildRoad::PaintNail() {
    constexpr float kLooksPainted = 0.03f;
    constexpr int kStrokesInVain = 4;
    Choose("Polish", 5);
    finger.Begin(kPainting);
    const Vec2 middle = Spot("Nail/Mask").pixel();
    const NailSurface surface(Settled(player, finger, Around(middle, kAroundTheNail)), middle);
    const float bareAtFirst = surface.ShareBare(finger.Look());
    bool stopped = false;
    for (int inVain = 0; inVain < kStrokesInVain;) {
        const Pixels now = finger.Look();
        const float bare = surface.ShareBare(now);
        if (bare < kLooksPainted) {
            polish = now.At(middle.x, middle.y);
            return;
        }
        if (!stopped && bare < bareAtFirst / 2) {
            finger.StopHalfway(Stop::LetGo);
            stopped = true;
        }
        // Across the nail where it still looks bare, from the top down.
        const Vec2 top = surface.HighestBare(now);
        const auto [left, right] = surface.Across(top.y);
        finger.Flick(Vec2{left, top.y}, Vec2{right, top.y});
        finger.CheckTime();
        player.Wait(kGlance);
        inVain = surface.ShareBare(finger.Look()) < bare ? 0 : inVain + 1;
    }
    throw std::runtime_error(fmt::format("The child, painting: {} strokes changed nothing", kStrokesInVain));
}

void ChildRoad::DecorateNail() {
    constexpr Vec2 kUpTheNail{0, 150};
    Choose("Stickers", 1);
    finger.Begin({"looking at the sticker", kCheerSeconds});
    const Rect nail = Around(Spot("Nail/Mask").pixel(), kAroundTheNail);
    const Pixels stuck = Settled(player, finger, nail);
    Choose("Decals", 11);
    finger.Begin({"placing a decal", kCheerSeconds + kAtOnce});
    const std::optional<Vec2> decal = WhatCame(Settled(player, finger, nail), {&stuck}, nail, kOrnamentSize);
    if (!decal) throw std::runtime_error("The child sees no decal come on the nail");
    FlickUntilItMoves(player, finger, *decal, kUpTheNail);
    finger.CheckTime();
    finger.Begin({"going back to the hand", kSceneChange});
    finger.Press("ButtonDone");
    Arrive(finger, kInTheHandScene);
    finger.CheckTime();
}

void ChildRoad::CopyNail(int from) {
    constexpr int kStopAfter = 2;
    finger.Begin({"copying the nail", kFingers * kAtOnce});
    finger.Press("ButtonCopy");
    finger.Press(fmt::format("Copy{}", from));
    for (int onto = 0, copied = 0; onto < kFingers; ++onto) {
        if (onto == from) continue;
        if (copied++ == kStopAfter) finger.StopHalfway(Stop::HomeQuestion);
        finger.Press(fmt::format("Copy{}", onto));
    }
    finger.Press("ButtonCopy");
    finger.CheckTime();
}

void ChildRoad::Adorn() {
    constexpr Vec2 kAside{-60, -50};
    Choose("Rings", 4);
    finger.Begin({"putting on rings", 2 * kAtOnce});
    for (const int ring : {1, 3}) finger.Press(fmt::format("Ring{}/Preview", ring));
    finger.CheckTime();
    Choose("Bracelets", 1);
    finger.Begin({"looking at the bracelet", kCheerSeconds});
    const Rect hand = Around(Spot("TattooControll").pixel(), kAroundTheTattoos);
    const Pixels braceleted = Settled(player, finger, hand);
    Choose("Tattoos", 2);
    finger.Begin({"placing a tattoo", kCheerSeconds + kAtOnce});
    const std::optional<Vec2> tattoo =
        WhatCame(Settled(player, finger, hand), {&braceleted}, hand, kOrnamentSize);
    if (!tattoo) throw std::runtime_error("The child sees no tattoo come on the hand");
    FlickUntilItMoves(player, finger, *tattoo, kAside);
    finger.CheckTime();
}

void ChildRoad::Admire() {
    finger.Begin({"going to admire the hand", kSceneChange});
    finger.Press("ButtonNext");
    Arrive(finger, kInTheFinalScene);
    finger.CheckTime();
    LookAtTheNails();
    finger.Press("ButtonBackground");
    finger.Press("ButtonSparkles");
}

void ChildRoad::LookAtTheNails() {
    constexpr Vec2 kNailMiddle{20, 30};
    constexpr float kPolished = 0.15f;
    // Sparkles and confetti fly over the hand: the child looks a few times.
    constexpr int kLooks = 4;
    std::array<float, kFingers> seen{};
    for (int look = 0; look < kLooks; ++look) {
        const Pixels hand = finger.Look();
        for (int nail = 0; nail < kFingers; ++nail) {
            const Rect middle = Around(Spot(fmt::format("Nail{}/Small", nail)).pixel(), kNailMiddle);
            seen[nail] = std::max(seen[nail], Share(hand, middle, Near(ToColor(polish))));
        }
        player.Wait(kGlance);
    }
    for (int nail = 0; nail < kFingers; ++nail) {
        if (seen[nail] < kPolished)
            throw std::runtime_error(
                fmt::format("The child sees nail {} without the polish it painted", nail));
    }
}

void ChildRoad::Leave() {
    finger.Press("ButtonHome");
    finger.Press(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    LeaveAsAChild(finger, kNailsDoor);
}

}  // namespace playhouse::nails
