#pragma once

#include "framework/menu/game_menu_manager.h"
#include "framework/transition/level_transition.h"
#include "games/slushy/game_data.h"
#include "tests/support/doors.h"
#include "tests/support/slushy_road.h"

namespace playhouse::slushy {

/// A player who has been here before, and left the first two containers filled.
class Slushy : public Playthrough {
protected:
    void Begin(int gems = 0, const std::string& levels = "99;99;") {
        Prestore([&](Store& store) {
            store.SetInt("Lauched", 1);
            store.SetInt("Gems", gems);
            store.SetString("Data2", levels);
        });
        Return();
    }
    /// Starts the app again, and goes to the empty cup.
    void Return() {
        Boot();
        road.Enter();
    }
    void GoToFlavors() {
        road.Next("SelectFlavor");
        road.SlideTo(2);
    }
    void GoToToppings() {
        GoToFlavors();
        road.Pour(9.5f);
        UntilTouchable(ToppingTile(1));
    }

    /// Goes on from the toppings with none, puts the second straw in the cup and waits two seconds into the
    /// drink.
    void GoToDrink() {
        GoToToppings();
        Press("TopButtonsHolder/ButtonNext");
        road.PlaceStraw(2);
        road.Next("DrinkSlush");
        Wait(2);
    }

    static int Level(int flavor) { return SlushyData().FlavorsContainersList[flavor - 1]; }

    Road road{*this};
};

/// Half a second into a scene's farewell, before its curtain: the back key asks nothing, the scene's own
/// block still holds the Home button, and the way goes on to `next`.
inline void ExpectTheFarewellToIgnoreTheBackKey(Playthrough& player, std::string_view next) {
    player.Wait(0.5f);
    ASSERT_FALSE(IsLeavingScene());
    player.Back();
    player.Wait(0.6f);
    player.Tap("ButtonHome");
    EXPECT_FALSE(IsPopUpOpen()) << "a question lay open on the way to " << next;
    player.Until(next);
}

MATCHER_P(IsAt, place, "") {
    return Distance(arg, place) < 1;
}

}  // namespace playhouse::slushy
