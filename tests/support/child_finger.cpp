#include "tests/support/child_finger.h"

#include "framework/framework.h"

namespace playhouse {
namespace {

/// The share of the screen that must differ for a child to notice that something happened.
constexpr float kNoticeableChange = 0.004f;
/// Longer than any one showing of the hand.
constexpr float kHintPatience = 6;
/// A hand that has rested where it came for this long shows a tap there: the shared one rests for 1.2 s
/// before it slides.
constexpr float kTapShownSeconds = 1.5f;
/// A hand that has slid and rested this long at the end of its way has shown all of it: some start again.
constexpr float kWayShownSeconds = 0.3f;
/// A hand that moves no further than this rests: a tapping hand may bob.
constexpr float kRestingReach = 2;
/// How long a child holds a finger down while nothing happens, before it lets go to look.
constexpr float kHeldInVainSeconds = 2;
/// How long a child who let go waits before it tries again.
constexpr float kLetGoSeconds = 1.5f;
constexpr float kTurnDegreesPerMove = -30;

double Now() {
    return Time().realElapsed();
}

/// The child's rate of moves, for one gesture: a grown-up's steps of the same road keep their own.
class SparseMoves {
public:
    explicit SparseMoves(Player& player)
        : player_(player), rate_(std::exchange(player.movesPerSecond, ChildFinger::kMovesPerSecond)) {}
    ~SparseMoves() { player_.movesPerSecond = rate_; }

private:
    Player& player_;
    float rate_;
};

}  // namespace

ChildFinger::ChildFinger(Playthrough& player, HomeQuestion question, FindsHand findsHand)
    : player_(player), question_(std::move(question)), findsHand_(std::move(findsHand)) {}

void ChildFinger::Tap(const Spot& spot) {
    player_.Tap(spot);
}

void ChildFinger::Flick(const Spot& from, const Spot& to, float seconds) {
    const Vec2 path[] = {from.pixel(), to.pixel()};
    Stroke(path, seconds);
}

void ChildFinger::Stroke(std::span<const Vec2> path, float seconds) {
    const SparseMoves sparse(player_);
    player_.Down(path.front());
    float length = 0;
    for (size_t n = 1; n < path.size(); ++n) length += Distance(path[n - 1], path[n]);
    for (size_t n = 1; n < path.size(); ++n) {
        const float share = length > 0 ? Distance(path[n - 1], path[n]) / length : 1.f / (path.size() - 1);
        player_.Move(seconds * share, path[n]);
    }
    player_.Up();
}

void ChildFinger::Carry(const std::string& thing, Vec2 to, float seconds) {
    constexpr float kCatchUpPatience = 1;
    const SparseMoves sparse(player_);
    player_.Down(thing);
    player_.Move(seconds, to);
    float held = 0;
    while (held < kCatchUpPatience && !StandsStill(thing)) held += kGlanceSeconds;
    player_.Up();
}

void ChildFinger::Press(const std::string& path) {
    player_.Press(path);
}

Pixels ChildFinger::Look() {
    return player_.Screenshot();
}

bool ChildFinger::StandsStill(const std::string& path) {
    if (!Find(path)) return false;
    const Vec2 before = Spot(path).pixel();
    player_.Wait(kGlanceSeconds);
    return Find(path) && Distance(before, Spot(path).pixel()) < 1;
}

std::optional<Vec2> ChildFinger::CommonHandShown() {
    constexpr float kSeen = 0.5f;
    const Ref<CanvasGroup> holder = Find<CanvasGroup>("PointerHolder");
    if (!holder || holder->alpha < kSeen) return {};
    return Spot("PointerHolder/Pointer").pixel();
}

void ChildFinger::Begin(Task task) {
    task_ = std::move(task);
    taskBegan_ = Now();
    stopped_ = 0;
}

double ChildFinger::TaskSeconds() const {
    return Now() - taskBegan_ - stopped_;
}

void ChildFinger::CheckTime() const {
    if (TaskSeconds() > 2 * task_.seconds) Fail(fmt::format("took more than twice its {} s", task_.seconds));
}

void ChildFinger::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("The child, in {} at {}: {}", Scenes().active(), task_.name, what));
}

void ChildFinger::UntilSeen(std::string_view what, const std::function<bool()>& done, const OnHint& onHint) {
    Pixels still = Look();
    double stillSince = Now();
    while (!done()) {
        if (TaskSeconds() > 2 * task_.seconds)
            Fail(fmt::format("waiting for {}, took more than twice its {} s", what, task_.seconds));
        if (HandShown()) {
            const HandHint hint = WatchHint();
            onHint ? onHint(hint) : FollowHint(hint);
            still = Look();
            stillSince = Now();
            continue;
        }
        player_.Wait(kGlanceSeconds);
        Pixels seen = Look();
        if (ShareChanged(still, seen, WholeScreen()) > kNoticeableChange) {
            still = std::move(seen);
            stillSince = Now();
        } else if (Now() - stillSince > kStallSeconds) {
            Fail(fmt::format("waiting for {}, saw no hand hint and no change for {} s", what, kStallSeconds));
        }
    }
}

HandHint ChildFinger::WatchHint() {
    player_.Until(
        "the hand", [this] { return HandShown().has_value(); }, kHintPatience);
    HandHint hint{*HandShown(), *HandShown()};
    Vec2 restingAt = hint.from;
    const double began = Now();
    double restingSince = began;
    while (const std::optional<Vec2> hand = HandShown()) {
        if (Distance(*hand, restingAt) > kRestingReach) {
            restingAt = *hand;
            restingSince = Now();
        }
        // The end of the way is where the hand went furthest: one that shows a way to and fro ends where it
        // began.
        if (Distance(*hand, hint.from) > Distance(hint.to, hint.from)) hint.to = *hand;
        const double rested = Now() - restingSince;
        if (rested > (hint.slides() ? kWayShownSeconds : kTapShownSeconds) || Now() - began > kHintPatience)
            break;
        player_.Wait(kFrameSeconds);
    }
    return hint;
}

void ChildFinger::FollowHint(const HandHint& hint) {
    constexpr float kCopiedSlideSeconds = 0.8f;
    if (!hint.slides()) return Tap(hint.from);
    const Vec2 path[] = {hint.from, hint.to};
    Stroke(path, kCopiedSlideSeconds);
}

bool ChildFinger::HoldUntilLooksDone(const Spot& at, const LooksDone& looksDone, Stop stop) {
    const std::string scene(Scenes().active());
    const Vec2 place = at.pixel();
    const double began = TaskSeconds();
    bool stopped = false;
    player_.Down(place);
    Pixels still = Look();
    double stillSince = Now();
    for (;;) {
        const Pixels seen = Look();
        const bool left = Scenes().active() != scene || IsLeavingScene();
        if (left || looksDone(seen) || Now() - stillSince > kHeldInVainSeconds) break;
        if (ShareChanged(still, seen, WholeScreen()) > kNoticeableChange) {
            still = seen;
            stillSince = Now();
        }
        CheckTime();
        if (!stopped && TaskSeconds() - began > task_.seconds / 2) {
            player_.Up();
            StopHalfway(stop);
            stopped = true;
            player_.Down(place);
            stillSince = Now();
        }
        player_.Wait(kGlanceSeconds);
    }
    player_.Up();
    return Scenes().active() == scene && !IsLeavingScene() && looksDone(Look());
}

void ChildFinger::TurnUntilLooksDone(Vec2 hub, float arm, const LooksDone& looksDone, Stop stop) {
    constexpr int kMovesBetweenLooks = 3;
    const SparseMoves sparse(player_);
    const double began = TaskSeconds();
    bool stopped = false;
    float degrees = 0;
    player_.Down(hub + arm * Direction(degrees));
    for (int moves = 0; moves % kMovesBetweenLooks != 0 || !looksDone(Look()); ++moves) {
        CheckTime();
        if (!stopped && TaskSeconds() - began > task_.seconds / 2) {
            player_.Up();
            StopHalfway(stop);
            stopped = true;
            player_.Down(hub + arm * Direction(degrees));
        }
        degrees += kTurnDegreesPerMove;
        player_.Move(1 / kMovesPerSecond, hub + arm * Direction(degrees));
    }
    player_.Up();
}

void ChildFinger::StopHalfway(Stop stop) {
    const double began = Now();
    if (stop == Stop::LetGo) {
        player_.Wait(kLetGoSeconds);
    } else {
        LookAtHomeQuestion();
    }
    stopped_ += Now() - began;
}

void ChildFinger::LookAtHomeQuestion() {
    player_.Press(question_.open);
    player_.Wait(kLookAtQuestionSeconds);
    player_.Press(question_.no);
    // The question takes a moment to go, and the screen does not answer a finger before.
    player_.Wait(kLetGoSeconds);
}

namespace {

/// How opaque a picture is drawn, with the groups that it lies in.
float ShownAlpha(const Object& picture) {
    float alpha = picture.Get<Graphic>()->color.a;
    for (const Object* object = &picture; object; object = object->parent().get()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

}  // namespace

std::optional<Vec2> DrawnHandShown() {
    constexpr float kSeen = 0.5f;
    // The glove hangs from the fingertip, which is the hand's own place.
    const Sprite gloves[] = {"common/hand/up", "common/hand/down"};
    for (const Ref<Object>& object : ActiveObjects()) {
        const Ref<Image> glove = object->Get<Image>();
        const bool isGlove = object->name == "Glove" && glove && glove->enabled() &&
                             std::ranges::find(gloves, glove->sprite) != std::end(gloves);
        if (isGlove && ShownAlpha(*object) >= kSeen) return Spot(*object->parent()).pixel();
    }
    return {};
}

std::vector<Vec2> WatchDrawnHand(Playthrough& player) {
    constexpr float kLongestShowing = 8;
    std::vector<Vec2> path;
    for (float watched = 0; watched < kLongestShowing; watched += ChildFinger::kGlanceSeconds / 4) {
        const std::optional<Vec2> hand = DrawnHandShown();
        if (!hand) break;
        path.push_back(*hand);
        player.Wait(ChildFinger::kGlanceSeconds / 4);
    }
    return path;
}

}  // namespace playhouse
