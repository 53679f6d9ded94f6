/*
 * Drives one fixed run through the nail salon by pressing named buttons and stroking set heights
 * on the big nail. `Play` chains the steps, and each step leaves the app on the scene that the
 * next one starts from, so their order matters. Scene changes pass through `Arrive` and pictures
 * through `Shot`, whose waits pass whether or not pictures are taken.
 */
#include "tests/support/nails_road.h"

#include "tests/support/doors.h"

namespace playhouse::nails {

void Road::Play() {
    Enter(2);
    Choose("Shapes", 1);
    OpenNail(2);
    DecorateNail();
    CloseNail();
    // The source must be the nail that was opened and painted above, and the list holds the other
    // four.
    CopyNail(2, {0, 1, 3, 4});
    Adorn();
    Admire();
    GoHome();
    LeaveGame(player);
}

void Road::Enter(int skin) {
    EnterGame(player, kNailsDoor);
    Shot("home", 0.5f);
    player.Press("ButtonPlay");
    Shot("hand_choice", 0.6f);
    player.Press(fmt::format("Content/Hand{}", skin));
    Arrive("GameplayHand");
}

void Road::Open(const std::string& tool) {
    player.Press("Button" + tool);
    std::string shot = "popup_" + tool;
    // Lowers the first letter after the prefix, so "popup_Shapes" becomes "popup_shapes"; the
    // tool's name must begin with a capital.
    shot[shot.find('_') + 1] += 'a' - 'A';
    Shot(shot, 0.5f);
}

void Road::Choose(const std::string& tool, int item) {
    Open(tool);
    // Not `Press`: the item may be under its lock.
    player.Wait(player.lookBeforePress);
    player.Tap(fmt::format("Content/Item{}", item));
    player.Wait(0.4f);
}

void Road::OpenNail(int finger) {
    player.Press(fmt::format("Hand/Nail{}", finger));
    Arrive("GameplayFinger");
    Shot("finger");
}

// One unbroken zigzag that climbs 20 pixels with each crossing. From 570 to 760 the rows start at
// 570, 610, 650, 690 and 730, and the last move ends in the middle at 760.
void Road::Paint(float from, float to) {
    player.Down({kNail.x - 145, from});
    for (float y = from; y <= to; y += 40) {
        player.Move(0.1f, {kNail.x + 145, y});
        player.Move(0.1f, {kNail.x - 145, y + 20});
    }
    player.Move(0.1f, {kNail.x, to});
    // Taken before the finger lifts, so the picture shows a stroke still under way.
    Shot("painting");
    player.Up();
}

// The three strokes keep to separate heights, so that each material has a band of its own.
void Road::DecorateNail() {
    Choose("Polish", 0);
    Paint(570, 760);
    Choose("Glitter", 2);
    Paint(780, 900);
    Choose("Patterns", 0);
    Paint(930, 1080);
    Choose("Stickers", 0);
    Choose("Rhinestones", 1);
    player.Drag(kNail, kNail - Vec2{0, 170});
    Choose("Decals", 0);
    Shot("decorating", 0.2f);
}

void Road::CloseNail() {
    player.Press("ButtonDone");
    Arrive("GameplayHand");
}

void Road::CopyNail(int from, std::initializer_list<int> onto) {
    player.Press("ButtonCopy");
    player.Press(fmt::format("Copy{}", from));
    for (const int finger : onto) player.Press(fmt::format("Copy{}", finger));
    Shot("copying", 1);
    player.Press("ButtonCopy");
}

void Road::Adorn() {
    Choose("Rings", 1);
    player.Press("Ring1/Preview");
    Shot("rings", 0.2f);
    player.Press("Ring3/Preview");
    Choose("Bracelets", 1);
    Choose("Tattoos", 2);
    Shot("tattoo", 0.2f);
}

void Road::Admire() {
    player.Press("ButtonNext");
    Arrive("GameplayFinal");
    Shot("final", 0.3f);
    player.Press("ButtonBackground");
    player.Press("ButtonSparkles");
    Shot("final_sparkles", 0.7f);
}

void Road::Confirm(const std::string& button, const std::string& dialog) {
    player.Press(button);
    Shot("question", 0.5f);
    player.Press(OnPopUp(dialog, "ButtonYes"));
    player.Wait(0.4f);
}

void Road::GoHome() {
    Confirm("ButtonHome", "PopUpAreYouSure");
    Arrive(kNailsDoor.home);
}

void Road::Arrive(const std::string& scene) {
    player.Until(scene);
    player.Wait(1);
}

// The wait comes first and does not depend on `shots`: `Open` and `Confirm` rely on it to give a
// popup its time.
void Road::Shot(const std::string& name, float after) {
    player.Wait(after);
    if (shots) player.Shot("nails/" + name);
}

}  // namespace playhouse::nails
