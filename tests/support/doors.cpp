/*
 * Takes a playthrough from the hub into a game and back, and builds the paths of things on popups.
 */
#include "tests/support/doors.h"

#include "shell/bridge/hub_return.h"

namespace playhouse {
namespace {

bool CanPress(const std::string& path) {
    return Find(path) && IsTouchable(*Find(path));
}

}  // namespace

std::string OnPopUp(std::string_view popup, std::string_view name) {
    return fmt::format("{}/AnimationHolder/Body/ContentHolder/{}", popup, name);
}

void EnterGame(Playthrough& player, const Door& door) {
    constexpr float kGreetingSeconds = 2;
    player.Press(door.hubButton);
    player.Until(door.home);
    player.Wait(kGreetingSeconds);
    // Either popup may be absent, so each is pressed only if it can be touched now; waiting for
    // one could hold up the entry.
    for (const std::string& answer :
         {OnPopUp("DailyReward", "ButtonCollect"), OnPopUp("PopUpRate", "ButtonNo")}) {
        if (CanPress(answer)) player.Press(answer);
    }
    player.UntilTouchable("ButtonPlay");
}

void LeaveGame(Playthrough& player) {
    player.Press("ButtonHub");
    player.Until("the hub", InHub);
}

}  // namespace playhouse
