#include <map>
#include <set>

#include "tests/support/doors.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// A child's fingertip needs this much room each way, in screen pixels.
constexpr float kLeastTouch = 90;
/// The button that moves a screen on is the one a child looks for first, and presses in a hurry.
constexpr float kLeastMainTouch = 110;

/// Each screen's main buttons, by scene and object name: the hub's way into each game and its prize wheel's
/// spin, each game's play button, and the button that finishes a step. The chips game's next buttons are
/// pressed as soon as they can be, so they are never seen settled; they are the same as the others.
// clang-format off
const std::set<std::string, std::less<>> kMainButtons = {
    "menu Play1", "menu Play2", "menu Play3", "menu Play4", "menu Play5", "menu ButtonDraw",
    "menu2 Play1", "menu2 Play2", "menu2 Play3", "menu2 Play4", "menu2 Play5",
    "HomeScene ButtonPlay", "CupDecoration ButtonNext", "SlushDecoration ButtonNext",
    "TattooHomeScene ButtonPlay", "Select Place ButtonNext", "TattooSalon ButtonNext", "Hospital ButtonNext",
    "TattooPicture ButtonNext",
    "MainScene ButtonPlay", "Gameplay ButtonNext", "Gameplay2 ButtonTapToEat",
    "FingerMainScene ButtonPlay", "GameplayFinger ButtonDone", "GameplayHand ButtonNext",
    "HomeScene_to ButtonPlay",
};
// clang-format on

/// Things that may be smaller, and why. Keyed by scene and object name.
const std::map<std::string, std::string, std::less<>> kSmallOnPurpose = {};

/// The finger is tried this many pixels apart, so an edge may be missed by as much.
constexpr float kStep = 2;

/// How far a finger reaches an object from its centre, along one axis, up to `kLeastMainTouch` on each side.
float Reach(const Object& object, Vec2 centre, Vec2 axis) {
    float reach = 0;
    for (const float side : {-1.f, 1.f}) {
        float along = 0;
        while (along < kLeastMainTouch) {
            const Vec2 point = centre + (along + kStep) * side * axis;
            if (!Rect{{0, 0}, kScreenSize}.Contains(point) || !Pointers().Reaches(point, object)) break;
            along += kStep;
        }
        reach += along;
    }
    return reach;
}

/// Plays every game, and measures now and then how much room a finger has on each thing that it can press.
class Ruler : public Playthrough {
public:
    /// The widest room that each touchable thing had, by scene and object name. A thing seen only once may
    /// have been on its way in, as the roads press a button as soon as it can be pressed: it is left out.
    std::map<std::string, Vec2> Measure() {
        constexpr float kHubSeconds = 2;
        options.flags.uiType = 2;
        Boot();
        Wait(kHubSeconds);  // The roads only pass through the hub.
        options.flags.uiType = 1;
        Boot();
        Wait(kHubSeconds);
        Press("ButtonLottery");
        Wait(kHubSeconds);
        Press(OnPopUp("MenuChoujiang", "ButtonClose"));
        Wait(kHubSeconds);
        for (const Door& door : kDoors) PlayWhole(*this, door);
        std::erase_if(widest_, [&](const auto& entry) { return looks_[entry.first] < 2; });
        return widest_;
    }

private:
    void TestBody() override {}

    void Frame(App::Drawing drawing) override {
        constexpr int kFramesBetweenLooks = 20;
        Player::Frame(drawing);
        if (++frames_ % kFramesBetweenLooks != 0) return;
        for (const Ref<Object>& object : ActiveObjects()) {
            if (!IsTouchable(*object)) continue;
            const Vec2 centre = Spot(*object).pixel();
            const Vec2 room{Reach(*object, centre, {1, 0}), Reach(*object, centre, {0, 1})};
            const std::string thing = fmt::format("{} {}", Scenes().active(), object->name);
            widest_[thing] = glm::max(widest_[thing], room);
            ++looks_[thing];
        }
    }

    int frames_ = 0;
    std::map<std::string, Vec2> widest_;
    std::map<std::string, int> looks_;
};

TEST(WholeApp, EverythingAFingerCanPressHasRoomForIt) {
    std::vector<std::string> cramped;
    std::set<std::string, std::less<>> unseen = kMainButtons;
    for (const auto& [thing, room] : Ruler().Measure()) {
        const float least = unseen.erase(thing) > 0 ? kLeastMainTouch : kLeastTouch;
        const bool roomy = glm::all(glm::greaterThanEqual(room, Vec2{least - kStep}));
        if (!roomy && !kSmallOnPurpose.contains(thing))
            cramped.push_back(
                fmt::format("{}: {:.0f} x {:.0f}, less than {:.0f}", thing, room.x, room.y, least));
    }
    EXPECT_THAT(cramped, testing::IsEmpty());
    EXPECT_THAT(unseen, testing::IsEmpty()) << "main buttons that were never measured";
}

}  // namespace
}  // namespace playhouse
