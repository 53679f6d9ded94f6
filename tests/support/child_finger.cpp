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
/// A child's circles: one a second, whatever the rate at which the screen reports them.
constexpr float kTurnDegreesPerSecond = -360;

double Now() {
    return Time().realElapsed();
}

/// The graphics of a thing and of what lies in it, for a look taken while it lives.
GraphicTest Within(const Object& thing) {
    return [&thing](const Graphic& graphic) {
        for (const Object* object = &graphic.object(); object; object = object->parent().get()) {
            if (object == &thing) return true;
        }
        return false;
    };
}

/// The child's rate of moves, for one gesture: a grown-up's steps of the same road keep their own.
class SparseMoves {
public:
    SparseMoves(Player& player, float movesPerSecond)
        : player_(player), rate_(std::exchange(player.movesPerSecond, movesPerSecond)) {}
    ~SparseMoves() { player_.movesPerSecond = rate_; }

private:
    Player& player_;
    float rate_;
};

}  // namespace

ChildFinger::ChildFinger(Playthrough& player, HomeQuestion question, float movesPerSecond)
    : player_(player), question_(std::move(question)), movesPerSecond_(movesPerSecond) {}

void ChildFinger::Tap(const Spot& spot) {
    player_.Tap(spot);
}

void ChildFinger::Flick(const Spot& from, const Spot& to, float seconds) {
    const Vec2 path[] = {from.pixel(), to.pixel()};
    Stroke(path, seconds);
}

void ChildFinger::Stroke(std::span<const Vec2> path, float seconds) {
    const SparseMoves sparse(player_, movesPerSecond_);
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
    const SparseMoves sparse(player_, movesPerSecond_);
    player_.Down(thing);
    player_.Move(seconds, to);
    float held = 0;
    while (held < kCatchUpPatience && !StandsStill(thing)) held += kGlanceSeconds;
    player_.Up();
}

void ChildFinger::Press(const std::string& path) {
    // A thing that changes less than this in a few frames is at rest, for a child to aim at.
    constexpr float kAtRest = 0.02f;
    const double began = Now();
    for (bool looked = false;;) {
        if (Now() - began > Player::kPatience)
            Fail(fmt::format("tried for {} s to press \"{}\"", Player::kPatience, path));
        const Ref<Object> thing = Find(path);
        const std::optional<Vec2> at = thing ? SeenAt(*thing) : std::nullopt;
        if (!at) {
            player_.Wait(kGlanceSeconds);
        } else if (!std::exchange(looked, true)) {
            player_.Wait(player_.lookBeforePress);
        } else {
            const Rect area = Sight(Within(*thing)).area();
            const Pixels before = Look();
            player_.Wait(kTapSeconds);
            if (ShareChanged(before, Look(), area) < kAtRest && TapAnswered(*at, path, area)) return;
        }
    }
}

bool ChildFinger::TapAnswered(Vec2 at, const std::string& path, Rect thing) {
    // A button that the finger reaches squashes under it; what a tap opens or starts covers the thing, or
    // takes it away, a moment later.
    constexpr float kSquashed = 0.05f, kAnswerSeconds = 1;
    const Pixels before = Look();
    player_.Down(at);
    player_.Wait(kTapSeconds);
    const float pressed = ShareChanged(before, Look(), thing);
    player_.Up();
    if (pressed > kSquashed) return true;
    for (float waited = 0; waited < kAnswerSeconds; waited += kGlanceSeconds) {
        player_.Wait(kGlanceSeconds);
        if (!Sees(path)) return true;
    }
    return false;
}

bool ChildFinger::Sees(const std::string& path) const {
    const Ref<Object> thing = Find(path);
    return thing && Sees(*thing);
}

bool ChildFinger::Sees(const Object& thing) const {
    return SeenAt(thing).has_value();
}

float ChildFinger::SeenShare(const std::string& path) const {
    const Ref<Object> thing = Find(path);
    return thing ? Sight(Within(*thing)).share() : 0;
}

std::optional<Vec2> ChildFinger::SeenAt(const std::string& path, float share) const {
    if (!Find(path)) return {};
    return SeenAt(*Find(path), share);
}

std::optional<Vec2> ChildFinger::SeenAt(const Object& thing, float share) const {
    const Sight sight(Within(thing));
    if (sight.share() < share) return {};
    // Its middle, or the nearest of it to there.
    const std::vector<Vec2> seen = sight.Seen();
    Vec2 middle{0};
    for (const Vec2 place : seen) middle = middle + place;
    middle = middle * (1.f / seen.size());
    return *std::ranges::min_element(
        seen, [&](Vec2 a, Vec2 b) { return Distance(a, middle) < Distance(b, middle); });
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
        "the hand", [] { return HandSeen().has_value(); }, kHintPatience);
    // The hand shows its way from where its finger comes down; until then, from where it is.
    HandHint hint{*HandSeen(), *HandSeen()};
    bool pressed = false;
    Vec2 restingAt = hint.from;
    const double began = Now();
    double restingSince = began;
    while (const std::optional<SeenHand> hand = HandInSight()) {
        if (hand->pressing && !std::exchange(pressed, true)) {
            hint = {hand->fingertip, hand->fingertip};
            restingAt = hand->fingertip;
            restingSince = Now();
        }
        // A tapping hand lifts between its presses: it rests where it presses.
        if ((hand->pressing || !pressed) && Distance(hand->fingertip, restingAt) > kRestingReach) {
            restingAt = hand->fingertip;
            restingSince = Now();
        }
        if (!pressed) hint = {hand->fingertip, hand->fingertip};
        // The end of the way is where the hand went furthest: one that shows a way to and fro ends where it
        // began.
        if (hand->pressing && Distance(hand->fingertip, hint.from) > Distance(hint.to, hint.from))
            hint.to = hand->fingertip;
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
    const SparseMoves sparse(player_, movesPerSecond_);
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
        degrees += kTurnDegreesPerSecond * moveSeconds();
        player_.Move(moveSeconds(), hub + arm * Direction(degrees));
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
    // A child who sees no question come taps again.
    constexpr float kQuestionComesSeconds = 2;
    for (const double began = Now();;) {
        if (Now() - began > Player::kPatience)
            Fail(fmt::format("tapped \"{}\" for {} s, and no question came", question_.open,
                             Player::kPatience));
        Press(question_.open);
        bool asked = false;
        for (float waited = 0; !asked && waited < kQuestionComesSeconds; waited += kGlanceSeconds) {
            player_.Wait(kGlanceSeconds);
            asked = Sees(question_.no);
        }
        if (asked) break;
    }
    player_.Wait(kLookAtQuestionSeconds);
    Press(question_.no);
    // The question takes a moment to go, and the screen does not answer a finger before.
    player_.Wait(kLetGoSeconds);
}

namespace {

/// The hand's own look: of what it adds to the screen, this share must show as the glove itself, and this
/// much of its white, for a child to see it.
constexpr float kHandSeenShare = 0.8f;
/// A hint's hand is drawn whole; one that is fading in or out is not yet or no longer shown.
constexpr float kHandOpaque = 0.9f;
constexpr int kGloveSeen = 100;
/// A pressing hand draws short yellow strokes about its fingertip; a child who sees a few of them sees the
/// press.
constexpr int kPressMarksSeen = 4;
const Color kCuff = Rgb(0x5CC2FF), kGlove = kWhite, kPressMarks = Rgb(0xFFD445);

struct GloveInSight {
    SeenHand hand;
    size_t seen;
};

/// Where the middle of a glove's blue cuff lies on the screen, or off it: a child knows the shape of a hand,
/// and so where its wrist is from the glove it sees, however the hand is turned or mirrored.
Vec2 CuffMiddle(const Image& glove) {
    const Pixels own = glove.sprite.ReadPixels();
    const std::vector<Vec2> cuff = Matching(own, {{0, 0}, Vec2(own.width(), own.height())}, Near(kCuff), 1);
    Vec2 middle{0};
    for (const Vec2 place : cuff) middle = middle + place;
    middle = middle * (1.f / std::max<size_t>(cuff.size(), 1));
    const Rect rect = glove.object().rect();
    const Vec2 local = rect.min + middle / Vec2(own.width(), own.height()) * rect.size();
    return WorldToScreen(glove.object().toWorld() * local);
}

/// A glove's fingertip, if a child sees the glove: the seen white of the glove farthest from the middle of
/// its cuff, which leaves out the marks of a press.
std::optional<GloveInSight> SeenGlove(const Image& glove) {
    const Sight sight([&glove](const Graphic& graphic) { return &graphic == &glove; }, kHandOpaque);
    if (sight.share() < kHandSeenShare) return {};
    const std::vector<Vec2> seen = sight.Seen(Near(kGlove));
    if (seen.size() < kGloveSeen) return {};
    const Vec2 cuff = CuffMiddle(glove);
    const Vec2 tip = *std::ranges::max_element(
        seen, [&](Vec2 a, Vec2 b) { return Distance(a, cuff) < Distance(b, cuff); });
    const bool pressing = sight.Seen(Near(kPressMarks)).size() >= kPressMarksSeen;
    return GloveInSight{{tip, pressing}, seen.size()};
}

}  // namespace

std::optional<SeenHand> HandInSight() {
    const Sprite gloves[] = {"common/hand/up", "common/hand/down"};
    std::optional<GloveInSight> best;
    for (const Ref<Object>& object : ActiveObjects()) {
        const Ref<Image> glove = object->Get<Image>();
        if (!glove || !glove->running() || std::ranges::find(gloves, glove->sprite) == std::end(gloves))
            continue;
        const std::optional<GloveInSight> seen = SeenGlove(*glove);
        if (seen && (!best || seen->seen > best->seen)) best = seen;
    }
    if (!best) return {};
    return best->hand;
}

std::optional<Vec2> HandSeen() {
    const std::optional<SeenHand> hand = HandInSight();
    if (!hand) return {};
    return hand->fingertip;
}

std::vector<Vec2> WatchHand(Playthrough& player) {
    constexpr float kLongestShowing = 8;
    std::vector<Vec2> path;
    for (float watched = 0; watched < kLongestShowing; watched += ChildFinger::kGlanceSeconds / 4) {
        const std::optional<Vec2> hand = HandSeen();
        if (!hand) break;
        path.push_back(*hand);
        player.Wait(ChildFinger::kGlanceSeconds / 4);
    }
    return path;
}

}  // namespace playhouse
