#include "tests/support/child_doors.h"

namespace playhouse {
namespace {

/// The hub's curtain, a splash and the game's home scene; the rules give no time to a splash, which shows
/// for about two seconds.
const Task kGoingIn{"going in", 5};
const Task kGoingOut{"going out", 3};

}  // namespace

void EnterAsAChild(Player& player, ChildFinger& finger, const Door& door) {
    // A greeting comes a moment after the home scene, on some days.
    constexpr float kGreetingSeconds = 2;
    const std::string greetings[] = {OnPopUp("DailyReward", "ButtonCollect"),
                                     OnPopUp("PopUpRate", "ButtonNo")};
    finger.Begin(kGoingIn);
    finger.Press(door.hubButton);
    finger.UntilSeen("the game's home", [&] {
        return finger.Sees("ButtonPlay") || std::ranges::any_of(greetings, [&](const std::string& greeting) {
                   return finger.Sees(greeting);
               });
    });
    player.Wait(kGreetingSeconds);
    for (const std::string& answer : greetings) {
        if (finger.Sees(answer)) finger.Press(answer);
    }
    finger.UntilSeen("the play button", [&] { return finger.Sees("ButtonPlay"); });
}

void LeaveAsAChild(ChildFinger& finger, const Door& door) {
    finger.Begin(kGoingOut);
    finger.Press("ButtonHub");
    finger.UntilSeen("the hub", [&] { return finger.Sees(door.hubButton); });
}

}  // namespace playhouse
