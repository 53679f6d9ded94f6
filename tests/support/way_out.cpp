/*
 * Gets a playthrough back to the hub from wherever random tapping left it, and runs such tapping
 * at a list of stations. HandEachStationToAMonkey leads to a station, lets the monkey loose,
 * checks for faults and calls FindTheHub, so that the next round starts from the hub.
 */
#include "tests/support/way_out.h"

#include <cstdlib>
#include <string>

#include "shell/bridge/hub_return.h"
#include "tests/support/doors.h"

namespace playhouse {
namespace {

constexpr int kMostTries = 60;
constexpr float kSecondsBetweenTries = 1.5f;

/// The most promising first.
constexpr std::array kWaysOut{"ButtonHub", "ButtonYes",  "ButtonCollect", "ButtonClose",
                              "ButtonNo",  "ButtonHome", "ButtonDone"};

Ref<Object> WayOut() {
    const std::vector<Ref<Object>> objects = ActiveObjects();
    const Ref<Object> quit = Find(OnPopUp("QuitGame", "ButtonYes"));
    // Names form the outer loop, so rank beats the order of the objects: a touchable ButtonYes
    // wins over a ButtonClose found earlier. The QuitGame popup's own ButtonYes is passed over.
    for (const char* name : kWaysOut) {
        for (const Ref<Object>& object : objects) {
            if (object->name == name && object != quit && IsTouchable(*object)) return object;
        }
    }
    return {};
}

bool CanEnterAGame() {
    const Ref<Object> door = Find(kSlushyDoor.hubButton);
    return InHub() && door && IsTouchable(*door);
}

}  // namespace

void FindTheHub(Playthrough& player) {
    // Waits before each look, 90 seconds over all 60 tries, and presses Back when no known button
    // can be touched.
    for (int tries = 0; tries < kMostTries; ++tries) {
        player.Wait(kSecondsBetweenTries);
        if (CanEnterAGame()) return;
        const Ref<Object> way = WayOut();
        way ? player.Tap(*way) : player.Back();
    }
    player.Shot("endurance/dead_end");
    throw std::runtime_error("No way out of " + Scenes().active());
}

float MonkeySeconds(float usual) {
    const char* seconds = std::getenv("PLAYHOUSE_MONKEY_SECONDS");
    return seconds ? std::stof(seconds) : usual;
}

void HandEachStationToAMonkey(Playthrough& player, const std::vector<Station>& stations,
                              const std::function<void()>& begin) {
    constexpr float kSecondsAtEachStation = 4;
    for (const int video : kUnlockModes) {
        for (const auto& [station, way] : stations) {
            SCOPED_TRACE(fmt::format("{}, video {}", station, video));
            // A new seed for each round varies the tapping, while the fixed order of rounds gives
            // each the same seed on every run from the same start.
            ++player.seed;
            player.options.flags.video = video;
            begin();
            way();
            player.Monkey(MonkeySeconds(kSecondsAtEachStation));
            EXPECT_THAT(player.TakeFaults(), testing::IsEmpty());
            FindTheHub(player);
        }
    }
}

}  // namespace playhouse
