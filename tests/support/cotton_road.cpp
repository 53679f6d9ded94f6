/*
 * Plays one candy from the hub to the end popup and back, pressing buttons by path and waiting for
 * scenes and objects to appear. Each step starts on the screen where the one before it stops, so
 * the order in Play matters. The pauses between presses come largely from Shot, which does more
 * than take pictures.
 */
#include "tests/support/cotton_road.h"

#include "framework/menu/game_menu_manager.h"
#include "games/cotton/gameplay.h"
#include "tests/support/doors.h"

namespace playhouse::cotton {

// Items count from 1 and children from 0, so item 1 is child 0.
Object& ItemTileAt(int item) {
    return Find("Row/ScrollRect/Content")->Child(item - 1);
}

Object& ActiveDecoration() {
    return *Find<DecorationTransformFlower>()->ActiveDecoration;
}

void Road::Play() {
    Enter();
    Choose(2, 1, 1);
    Spin();
    Decorate();
    Unwrap();
    Eat();
    player.Press(OnPopUp("EndMenu", "ButtonHome"));
    player.Until(kCottonDoor.home);
    LeaveGame(player);
}

void Road::Enter() {
    EnterGame(player, kCottonDoor);
    player.Press("ButtonPlay");
    player.Until("Gameplay");
}

void Road::Choose(int shape, int stick, int flavor) {
    Pick("Shape", shape);
    Pick("Stick", stick);
    Pick("Flavor", flavor);
}

void Road::Pick(std::string menu, int number) {
    const std::string button = fmt::format("{0}s/{0}{1}", menu, number);
    // The button's path needs the capital and is built first: "Shape" and 2 give "Shapes/Shape2".
    // The lower-case name serves the screenshots and the comparison below.
    menu.front() = std::tolower(menu.front());
    player.UntilTouchable(button);
    Shot(menu + "_menu", 1);
    player.Press(button);
    Shot(menu + "_chosen", menu == "shape" ? 1.5f : 3.2f);
}

void Road::AwaitTheSwitch() {
    player.Until("the switch", [] {
        const Ref<Button> button = Find<Button>("ButtonMachineOn");
        return button && button->interactable;
    });
}

void Road::Spin() {
    player.Until("the machine", [] { return static_cast<bool>(Find("Machine")); });
    Shot("machine_pouring", 5.5f);
    AwaitTheSwitch();
    Shot("machine_ready", 0.6f);
    player.Tap("ButtonMachineOn");
    player.Until("the stick", [] { return static_cast<bool>(Find<CottonStick>()); });
    Shot("stick", 1);

    const Ref<CottonStick> stick = Find<CottonStick>();
    const Vec2 bowl{480, 450};
    player.Down(bowl);
    // Stirs round an ellipse about the bowl until the stick is finished, for at most 400 moves of
    // 0.05 s, or 20 s.
    for (int step = 0; step < 400 && !stick->finished(); ++step) {
        player.Move(0.05f, bowl + Direction(step * 20.f) * Vec2{130, 50});
        if (step == 120) Shot("spinning");
    }
    player.Up();
    Shot("spun", 1.8f);
    player.UntilTouchable("ButtonNext");
    Shot("first_menu", 0.3f);
}

void Road::OpenGroup(int group) {
    player.Press(fmt::format("ButtonDecoration{}", group));
    player.Wait(0.6f);
}

void Road::TapItem(int item) {
    player.Until("the item", [item] { return IsTouchable(ItemTileAt(item)); });
    player.Tap(ItemTileAt(item));
    player.Wait(0.6f);
}

void Road::Decorate() {
    // The active decoration is looked up after the tap, so the drag moves the item just chosen.
    // Offsets count from the candy's centre: {-110, 70} ends at (290, 920).
    const auto place = [this](int group, int item, Vec2 offset) {
        OpenGroup(group);
        TapItem(item);
        player.Drag(ActiveDecoration(), kCandy + offset);
    };
    place(1, 2, {-110, 70});
    place(2, 1, {110, 70});
    place(3, 2, {0, -70});
    Shot("decorating");

    player.Press("ButtonNext");
    // These groups need only a tap; the other four are also dragged into place.
    for (const int group : {4, 5, 7}) {
        OpenGroup(group);
        TapItem(2);
    }
    place(6, 1, {-215, -290});
    Shot("gifts");
}

void Road::Unwrap() {
    player.Press("ButtonNext");
    player.Until("Gameplay2");
    OpenWrapping();
}

void Road::OpenWrapping() {
    player.UntilTouchable("ButtonTapToEat");
    Shot("wrapped", 1);
    player.Tap("ButtonTapToEat");
    Shot("unwrapping", 1);
    player.Wait(1.1f);
}

void Road::Eat() {
    // One tap for each cell of a 5 by 5 grid, ending early once a popup opens.
    for (int bite = 0; bite < 25 && !IsPopUpOpen(); ++bite) {
        player.Tap(kCandy + GridCell(bite, {5, 5, {120, 120}}));
        player.Wait(0.35f);
        if (bite == 2) Shot("eating");
    }
    player.UntilTouchable(OnPopUp("EndMenu", "ButtonHome"));
    Shot("eaten", 0.3f);
}

void Road::Shot(const std::string& name, float after) {
    // The wait comes before the check of `shots`, so a run without screenshots keeps the same
    // timing.
    player.Wait(after);
    if (!shots.empty()) player.Shot(fmt::format("cotton/{}_{}", shots, name));
}

}  // namespace playhouse::cotton
