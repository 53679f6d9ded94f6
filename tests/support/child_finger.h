#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "tests/support/playthrough.h"
#include "tests/support/screen_reading.h"

namespace playhouse {

/// A step of a road, and the time that the game's rules give it. A child held up for more than twice that
/// fails the road.
struct Task {
    std::string_view name;
    float seconds;
};

/// The hand hint as a child sees it: where its fingertip came down, and where it was last seen.
struct HandHint {
    static constexpr float kSlideFrom = 40;

    Vec2 from, to;
    bool slides() const { return Distance(from, to) > kSlideFrom; }
};

/// The way to the home question of a game, and its No.
struct HomeQuestion {
    std::string open;
    std::string no;
};

/// Where a child sees the fingertip of a hand hint, if one is seen: from the pixels that the hand's glove
/// (the "common/hand/up" and "common/hand/down" pictures, whoever draws them) adds to the screen, against
/// the same frame drawn without it. It is seen when most of what it adds shows as the glove itself, drawn
/// whole; a hand under a shut curtain or a popup's veil, or fading, is not. The fingertip is the seen white
/// of the glove farthest from the middle of its cuff, however the hand is turned or mirrored. Of several
/// hands, the one most seen.
std::optional<Vec2> HandSeen();

/// A hand hint as a child sees it: its fingertip, and whether it presses there, as the marks of a press about
/// the fingertip of its pressing picture show.
struct SeenHand {
    Vec2 fingertip;
    bool pressing;
};
/// The same as `HandSeen`, with whether the hand presses.
std::optional<SeenHand> HandInSight();

/// Plays as a small child does, with the finger of a `Player`: it reports its moves at the rate of a touch
/// screen, twelve a second unless its road chooses another,
/// flicks, stops halfway, aims at what the screen shows, and when it sees nothing to do it waits for the hand
/// hint and does what the hand shows. It fails the road on a stall (no hint and no change on the screen for
/// `kStallSeconds`) and on a task that takes more than twice its time.
class ChildFinger {
public:
    /// The rate of a usual touch screen; a road may choose a slower one, as 6.
    static constexpr float kMovesPerSecond = 12;
    static constexpr float kFlickSeconds = 0.2f;
    static constexpr float kStallSeconds = 15;
    static constexpr float kLookAtQuestionSeconds = 10;
    /// Between two looks at the screen.
    static constexpr float kGlanceSeconds = 0.25f;
    /// How long a tap holds the finger down.
    static constexpr float kTapSeconds = 0.05f;
    /// Of a thing, as much as must show as it looks for a child to see it.
    static constexpr float kThingSeenShare = 0.75f;

    /// How a child breaks off a long gesture halfway: it lets go, or it opens the home question, looks at
    /// it and answers No. Either way it then goes on.
    enum class Stop { LetGo, HomeQuestion };

    /// Whether the picture looks done.
    using LooksDone = std::function<bool(const Pixels&)>;
    /// What the child does when the hand shows it something.
    using OnHint = std::function<void(const HandHint&)>;

    ChildFinger(Playthrough& player, HomeQuestion question, float movesPerSecond = kMovesPerSecond);

    /// How many moves a second the finger reports during its own gestures.
    float movesPerSecond() const { return movesPerSecond_; }
    /// The time between two of its moves.
    float moveSeconds() const { return 1 / movesPerSecond_; }

    // The finger.
    void Tap(const Spot& spot);
    /// A quick stroke, lifted at its end.
    void Flick(const Spot& from, const Spot& to, float seconds = kFlickSeconds);
    /// Down at the first point, through the others in `seconds`, and lifted.
    void Stroke(std::span<const Vec2> path, float seconds);
    /// Takes the thing at that path to a place in `seconds`, and lets go once it has caught up with the
    /// finger.
    void Carry(const std::string& thing, Vec2 to, float seconds);
    /// Waits until the child sees the thing at that path (`Sees`) at rest, and taps it where it is drawn. If
    /// nothing answers the tap, neither a squash of the thing nor its going or being covered, it looks and
    /// taps again.
    void Press(const std::string& path);

    // The eyes.
    Pixels Look();
    /// Whether the object at that path is shown and stays where it is for a glance.
    bool StandsStill(const std::string& path);
    /// Whether the object at that path is drawn on the screen clearly enough for a child to see it: over most
    /// of where it would show, the screen shows it as it looks drawn by itself, not covered, veiled or faded.
    bool Sees(const std::string& path) const;
    /// The same for a thing without a path of its own, such as one of a row of tiles alike.
    bool Sees(const Object& thing) const;
    /// Of where the object at that path would show, the share where the screen shows it as it looks drawn by
    /// itself: of a thing that stands partly behind another, what peeps out.
    float SeenShare(const std::string& path) const;
    /// Where a child sees the thing at that path, if enough of it shows: the seen pixel nearest the middle of
    /// it.
    std::optional<Vec2> SeenAt(const std::string& path, float share = kThingSeenShare) const;
    /// Where the fingertip of the hand hint is seen now, if one is (`HandSeen`).
    std::optional<Vec2> HandShown() const { return HandSeen(); }

    /// From now on the task's time runs; the time spent on the child's own stops is not counted.
    void Begin(Task task);
    /// Throws once the task has taken more than twice its time.
    void CheckTime() const;

    /// Watches the screen until `done`, following the hand whenever it shows something (with `onHint`,
    /// `FollowHint` if none is given). Throws on a stall, or when the task's time is up.
    void UntilSeen(std::string_view what, const std::function<bool()>& done, const OnHint& onHint = {});
    /// Watches the hand from where its finger comes down: a hand that taps until it has pressed there a
    /// while, one that slides until it rests at the end of its way, and either until it goes.
    HandHint WatchHint();
    /// Does what the hand showed: a tap where it came down, or a flick along its slide.
    void FollowHint(const HandHint& hint);

    /// Holds the finger down at `at` until the picture looks done, with a stop halfway through the task's
    /// time. Lets go early when the scene is left, as a tap on an empty container leaves it, or when nothing
    /// changes for a while; returns whether the picture looks done.
    bool HoldUntilLooksDone(const Spot& at, const LooksDone& looksDone, Stop stop);
    /// Turns in circles of `arm` pixels around `hub`, one move at each report, until the picture looks done,
    /// with a stop halfway through the task's time.
    void TurnUntilLooksDone(Vec2 hub, float arm, const LooksDone& looksDone, Stop stop);
    void StopHalfway(Stop stop);
    void LookAtHomeQuestion();

private:
    std::optional<Vec2> SeenAt(const Object& thing, float share = kThingSeenShare) const;
    /// Taps there, and tells whether anything answered.
    bool TapAnswered(Vec2 at, const std::string& path, Rect thing);
    double TaskSeconds() const;
    [[noreturn]] void Fail(std::string_view what) const;

    Playthrough& player_;
    HomeQuestion question_;
    float movesPerSecond_;
    Task task_{"the start", 0};
    double taskBegan_ = 0;
    double stopped_ = 0;  ///< Of the task's time, what the child's own stops took.
};

/// The places where a hand is seen, a glance apart, from now until it goes; empty when none is seen.
std::vector<Vec2> WatchHand(Playthrough& player);

}  // namespace playhouse
