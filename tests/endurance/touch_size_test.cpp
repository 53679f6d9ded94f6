#include <map>
#include <set>

#include "tests/support/doors.h"
#include "tests/support/nails_road.h"
#include "tests/support/roads.h"
#include "tests/support/way_out.h"

namespace playhouse {
namespace {

/// A child's fingertip needs this much room each way, in screen pixels.
constexpr float kLeastTouch = 90;
/// The button that moves a screen on is the one a child looks for first, and presses in a hurry.
constexpr float kLeastMainTouch = 110;

/// The finger is tried this many pixels apart, and then closer, to find an edge within `kPrecision`.
constexpr float kStep = 2;
constexpr float kPrecision = 0.25f;

bool Reaches(const Object& object, Vec2 point) {
    return Rect{{0, 0}, kScreenSize}.Contains(point) && Pointers().Reaches(point, object);
}

/// How far a finger reaches an object from its centre, along one axis, up to `kLeastMainTouch` on each side.
float Reach(const Object& object, Vec2 centre, Vec2 axis) {
    float reach = 0;
    for (const float side : {-1.f, 1.f}) {
        const Vec2 way = side * axis;
        float in = 0;
        while (in < kLeastMainTouch && Reaches(object, centre + (in + kStep) * way)) in += kStep;
        float out = in + kStep;
        while (in < kLeastMainTouch && out - in > kPrecision) {
            const float middle = (in + out) / 2;
            (Reaches(object, centre + middle * way) ? in : out) = middle;
        }
        reach += std::min(in, kLeastMainTouch);
    }
    return reach;
}

/// What a child does on the way to a screen: presses the object at a path, or one of these.
const std::string kBack = "the back key";
/// The host's rating dialog comes back rated.
const std::string kRated = "a rating";

/// The way from the hub to where a visit begins.
using Way = void (*)(Playthrough&);

template <const Door& kGame>
void HomeOf(Playthrough& player) {
    EnterGame(player, kGame);
}

/// A nail painted, so that a new shape asks first.
void ToAPaintedNail(Playthrough& player) {
    nails::Road road{player};
    road.Enter(2);
    road.OpenNail(2);
    road.Choose("Polish", 0);
    road.Paint(570, 760);
}

/// Screens that the roads pass by too quickly, or never open: from the hub (with no way) or from where the
/// way leads, what is pressed to open each and to go on.
struct Visit {
    Way way;
    std::vector<std::string> steps;
};

const std::string kStay = OnPopUp("PopUpAreYouSure", "ButtonNo");

// clang-format off
const std::vector<Visit> kHubVisits = {
    {nullptr, {"ButtonSettings", OnPopUp("Settings", "ButtonQuit"), OnPopUp("QuitGame", "ButtonNo")}},
    {nullptr, {"ButtonLottery", OnPopUp("MenuChoujiang", "ButtonDraw"), OnPopUp("RewardPopup", "ButtonYes"),
               OnPopUp("MenuChoujiang", "ButtonClose")}},
};
const Visit kRatingVisit{nullptr, {"Play/Play3/lock", kRated}};
/// The chips game comes first, while the rating prompt that it shows after a few starts is still due.
const std::vector<Visit> kGameVisits = {
    {HomeOf<kChipsDoor>, {"ButtonPlay", "ButtonSettings", "ButtonMoreGames",
                          OnPopUp("PopUpMoreGames", "ButtonYes"), "ButtonHome", kStay, kBack, kStay}},
    {HomeOf<kSlushyDoor>, {"ButtonExit", kStay, "ButtonPlay", "ButtonHome", kStay, kBack, kStay}},
    {HomeOf<kTattooDoor>, {"ButtonPlay", "ButtonMoreGames", OnPopUp("PopUpMoreGames", "ButtonYes"), kBack}},
    {HomeOf<kCottonDoor>, {"ButtonPlay", kBack}},
    {ToAPaintedNail, {"ButtonReset", OnPopUp("PopUpReset", "ButtonNo"), "ButtonDone", "ButtonShapes",
                      "Content/Item1", OnPopUp("PopUpDialog", "ButtonNo"), "ButtonHome", kStay, "ButtonReset",
                      OnPopUp("PopUpReset", "ButtonNo")}},
};
// clang-format on

/// Main buttons that a tap there does not take to another scene, or not always: the prize wheel's spin, and
/// the doors of "menu2", since most games go back to "menu" whichever hub they were started from.
const char* const kMainWithoutANewScene[] = {
    "menu MenuChoujiang ContentHolder/ButtonDraw",
    "menu2 MenuChoujiang ContentHolder/ButtonDraw",
    "menu2 Play/Play1",
    "menu2 Play/Play2",
    "menu2 Play/Play3",
    "menu2 Play/Play4",
    "menu2 Play/Play5",
};

/// The room a finger has on something, and where its centre is, in one look.
struct Sighting {
    Vec2 room{0};
    Vec2 centre{0};
    int look = -1;
    int stillLooks = 0;
};

/// Plays every game with videos and with gems, opens what the roads pass by, and measures how much room
/// a finger has on each thing that it can press, once the thing has stood still for a few looks.
class Ruler : public Playthrough {
public:
    struct Measures {
        /// The least room that each touchable thing had while it stood still, by `Name`.
        std::map<std::string, Vec2> settled;
        /// What a tap moved on to another scene.
        std::set<std::string> mainButtons;
    };

    Measures Measure() {
        // The roads press a button as soon as it can be pressed, before it has settled.
        lookBeforePress = kSettleSeconds;
        // Locked things open by videos and then for gems; the second time, the rating is offered too.
        for (const bool videos : {true, false}) {
            options.flags.video = videos ? 1 : 0;
            options.flags.rating = videos ? 0 : 1;
            now += std::chrono::days(1);  // A new day's reward, and the wheel's free draw.
            VisitTheHubs(videos ? 1 : 2);
            for (const Visit& visit : kGameVisits) Go(visit);
            for (const Door& door : kDoors) PlayWhole(*this, door);
        }
        return measures_;
    }

private:
    /// Long enough for a popup to open, and then to stand still for `kStillLooks`.
    static constexpr float kSettleSeconds = 1.5f;
    static constexpr int kFramesBetweenLooks = 20;
    static constexpr int kStillLooks = 2;
    /// Moving or changing by less than this share of its size, a thing stands still: a beckoning pulse does.
    static constexpr float kStillness = 0.1f;
    /// A press that lifts within this many frames, where it came down, is a tap.
    static constexpr int kTapFrames = 10;

    void TestBody() override {}

    /// Both hubs, the game visits beginning from `last`.
    void VisitTheHubs(int last) {
        for (const int hub : {3 - last, last}) {
            options.flags.uiType = hub;
            tapped_.clear();  // A launch is no tap's doing.
            Boot();
            Wait(kSettleSeconds);
            for (const Visit& visit : kHubVisits) Go(visit);
        }
        // With the rating offered, the third game waits for one.
        if (options.flags.rating == 1) Go(kRatingVisit);
    }

    void Go(const Visit& visit) {
        SCOPED_TRACE(visit.steps.front());
        if (visit.way) visit.way(*this);
        for (const std::string& step : visit.steps) {
            Take(step);
            Wait(kSettleSeconds);
        }
        FindTheHub(*this);
    }

    void Take(const std::string& step) {
        if (step == kBack) return Back();
        if (step == kRated) return Answer("GetCmCallback", "true");
        Press(step);
    }

    void Frame(App::Drawing drawing) override {
        const std::string scene = Scenes().active();
        Player::Frame(drawing);
        FollowTheFinger(scene);
        if (++frames_ % kFramesBetweenLooks == 0) Look();
    }

    /// Notes the thing that a tap moved on to another scene.
    void FollowTheFinger(const std::string& sceneBefore) {
        if (Input().pointerPressed()) {
            pressed_ = {Touched(Input().pointerPosition()), Input().pointerPosition(), frames_};
            tapped_.clear();
        }
        if (Input().pointerReleased() && frames_ - pressed_.frame <= kTapFrames &&
            glm::distance(Input().pointerPosition(), pressed_.at) < kStep)
            tapped_ = pressed_.thing;
        if (Scenes().active() != sceneBefore && !tapped_.empty()) {
            measures_.mainButtons.insert(std::exchange(tapped_, {}));
        }
    }

    void Look() {
        ++looks_;
        for (const Ref<Object>& object : ActiveObjects()) {
            if (!IsTouchable(*object)) continue;
            const Vec2 centre = Spot(*object).pixel();
            const Vec2 room{Reach(*object, centre, {1, 0}), Reach(*object, centre, {0, 1})};
            Note(Name(*object), {room, centre, looks_});
        }
    }

    void Note(const std::string& thing, Sighting seen) {
        Sighting& last = sightings_[thing];
        const float slack = kStillness * std::max(seen.room.x, seen.room.y) + kStep;
        const bool still = last.look == seen.look - 1 &&
                           glm::all(glm::lessThanEqual(glm::abs(seen.room - last.room), Vec2{slack})) &&
                           glm::distance(seen.centre, last.centre) <= slack;
        seen.stillLooks = still ? last.stillLooks + 1 : 0;
        last = seen;
        if (seen.stillLooks < kStillLooks) return;
        const auto [least, first] = measures_.settled.try_emplace(thing, seen.room);
        if (!first) least->second = glm::min(least->second, seen.room);
    }

    /// The scene, the popup if it is on one, and the object's name after its parent's, which tells apart the
    /// locks of a list's items.
    static std::string Name(const Object& object) {
        const std::string name = fmt::format("{}/{}", object.parent()->name, object.name);
        for (Ref<Object> above = object.parent(); above; above = above->parent()) {
            if (above->name == "AnimationHolder" && above->parent())
                return fmt::format("{} {} {}", Scenes().active(), above->parent()->name, name);
        }
        return fmt::format("{} {}", Scenes().active(), name);
    }

    /// The innermost thing whose handler a press there reaches, if any: a button rather than the list that it
    /// can be dragged in.
    static std::string Touched(Vec2 point) {
        std::string touched;
        for (const Ref<Object>& object : ActiveObjects()) {
            if (Pointers().Reaches(point, *object)) touched = Name(*object);
        }
        return touched;
    }

    struct Landing {
        std::string thing;
        Vec2 at{0};
        int frame = 0;
    };

    int frames_ = 0;
    int looks_ = 0;
    Landing pressed_;
    std::string tapped_;
    std::map<std::string, Sighting> sightings_;
    Measures measures_;
};

TEST(WholeApp, EverythingAFingerCanPressHasRoomForIt) {
    auto [settled, mainButtons] = Ruler().Measure();
    mainButtons.insert(std::begin(kMainWithoutANewScene), std::end(kMainWithoutANewScene));
    std::vector<std::string> cramped;
    for (const auto& [thing, room] : settled) {
        const float least = mainButtons.contains(thing) ? kLeastMainTouch : kLeastTouch;
        const bool roomy = glm::all(glm::greaterThanEqual(room, Vec2{least - 2 * kPrecision}));
        if (!roomy)
            cramped.push_back(
                fmt::format("{}: {:.1f} x {:.1f}, less than {:.0f}", thing, room.x, room.y, least));
    }
    EXPECT_THAT(cramped, testing::IsEmpty());
    std::vector<std::string> unsettled;
    std::ranges::copy_if(mainButtons, std::back_inserter(unsettled),
                         [&](const std::string& thing) { return !settled.contains(thing); });
    EXPECT_THAT(unsettled, testing::IsEmpty()) << "main buttons that were never seen settled";
    // Every run taps the doors of "menu", where most games return whichever hub they left: so main buttons
    // are found.
    for (const Door& door : kDoors)
        EXPECT_THAT(mainButtons, testing::Contains(fmt::format("menu {}", door.hubButton)));
}

}  // namespace
}  // namespace playhouse
