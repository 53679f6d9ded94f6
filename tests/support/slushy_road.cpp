/*
 * Plays one whole drink by touch, from the hub through decorating, pouring, toppings, straw and
 * drinking, and back. Each step leaves the game where the next one expects it, and scene changes
 * are waited for by name. Pouring reads the cup's fullness and the containers' levels from the
 * game, and hands over to the refill road when a container is empty. Presses on a container go to
 * one fixed point, so the wanted flavour must be centred first.
 */
#include "tests/support/slushy_road.h"

#include "games/slushy/fill_cup.h"
#include "games/slushy/slushy_flavors_slider.h"
#include "games/slushy/straw.h"
#include "tests/support/doors.h"
#include "tests/support/slushy_refill.h"

namespace playhouse::slushy {
namespace {

constexpr const char* kNext = "TopButtonsHolder/ButtonNext";
constexpr const char* kPaints = "PopUpFingerPainting";

// Holds no value while the strip has not come to rest on a container.
std::optional<int> CentredFlavor() {
    return Find<SlushyFlavorsSlider>()->centred();
}

// A scene without a cup counts as having no room, which ends the pouring loop once the game has
// moved on.
bool CupHasRoom() {
    const Ref<FillCup> cup = Find<FillCup>();
    return cup && cup->fullness() < 1;
}

}  // namespace

std::string HandleOf(int flavor) {
    return fmt::format("Item{:02}/HandleBG", flavor);
}

std::string TileOn(std::string_view popup, int item) {
    return OnPopUp(popup, fmt::format("Tiles/Button{}", item));
}

std::string ToppingTile(int item) {
    return fmt::format("SelectDecorationMenu/ScrollRect/Content/Button{}", item);
}

Vec2 StrawHead(int straw) {
    return {Spot(fmt::format("StrawPanel/Straw{}", straw)).pixel().x, 240};
}

void Road::Play() {
    Enter();
    DecorateCup();
    Next("SelectFlavor");
    FillCup();
    AddToppings();
    player.Press(kNext);
    Shot("lid", 0.5f);
    PlaceStraw(3);
    Next("DrinkSlush");
    Drink();
    player.Press(OnPopUp("PopUpReply", "ButtonNext"));
    player.Until("CupDecoration");
    Leave();
}

void Road::Enter() {
    EnterGame(player, kSlushyDoor);
    player.Press("ButtonPlay");
    player.Until("CupDecoration");
    player.UntilTouchable("ButtonPattern");
}

void Road::Leave() {
    player.Press("ButtonHome");
    Shot("home_prompt", 0.6f);
    player.Press(OnPopUp("PopUpAreYouSure", "ButtonYes"));
    player.Until("HomeScene");
    LeaveGame(player);
}

void Road::DecorateCup() {
    Shot("cup_empty", 1.8f);
    ChoosePattern(2);
    Paint(5, kCup + Vec2{-220, -150}, kCup + Vec2{220, -130});
    Shot("cup_painting");
    // `Paint` leaves its popup open, so it has to be accepted before the sticker button can be
    // used.
    player.Press(OnPopUp(kPaints, "ButtonAccept"));
    AddSticker(1, kCup + Vec2{0, 40});
    Shot("cup_decorated", 0.3f);
}

void Road::ChoosePattern(int pattern) {
    player.Press("ButtonPattern");
    Shot("cup_patterns", 0.6f);
    player.Press(TileOn("PopUpPatterns", pattern));
}

void Road::AddSticker(int sticker, Vec2 place) {
    player.Press("ButtonSticker");
    Shot("cup_stickers", 0.6f);
    player.Press(TileOn("PopUpStickers", sticker));
    // The button can be touched again once the popup is out of the way; the sticker just chosen is
    // then the last child of its holder.
    player.UntilTouchable("ButtonSticker");
    player.Drag(*Find("StickersHolder")->children().back(), place);
}

void Road::Paint(int color, Vec2 from, Vec2 to) {
    player.Press("ButtonPaint");
    player.Press(OnPopUp(kPaints, fmt::format("ButtonColor{}", color)));
    player.Drag(from, to);
}

void Road::FillCup() {
    SlideTo(2);
    Shot("flavors", 1.8f);
    RefillIfEmpty(2);
    // This fills only part of the cup. At 25 units a second, 3.5 s pours about 88 of 224 units,
    // and the 6 s from the other container bring the rest, if neither runs dry.
    Pour(3.5f);
    // A container may run dry on the way, and a cup left during a refill comes back partly filled.
    for (int pours = 0; pours < 4 && CupHasRoom(); ++pours) {
        SlideTo(1);
        RefillIfEmpty(1);
        Shot("flavors_half_full");
        Pour(6);
    }
    Shot("flavors_full", 1.2f);
    player.Until("SlushDecoration");
}

void Road::SlideTo(int flavor) {
    constexpr Vec2 kTank{400, 1020};
    constexpr float kPitch = 300;
    // The direction is chosen afresh at each rest: to get from container 1 to 2 the finger drags
    // 300 pixels to the left, and back to the right if the strip went too far.
    for (int swipe = 0; swipe <= GameData::kFlavorCount; ++swipe) {
        player.Until("the strip to rest", [] { return CentredFlavor().has_value(); });
        if (CentredFlavor() == flavor) return;
        player.Drag(kTank, kTank + Vec2{flavor < CentredFlavor() ? kPitch : -kPitch, 0});
    }
    throw std::runtime_error(fmt::format("The strip never stops at container {}", flavor));
}

void Road::RefillIfEmpty(int flavor) {
    // Flavours count from 1 and the list from 0. A level equal to `kEmptyLevel` already counts as
    // empty.
    if (SlushyData().FlavorsContainersList[flavor - 1] > GameData::kEmptyLevel) return;

    player.Tap(kHandle);
    // The pictures of the refill scenes are their own tests' business.
    RefillRoad{player}.Play();
    player.Until("SelectFlavor");
    Shot("flavors_refill", 3.8f);
    // The refill went through other scenes, so the strip is brought back to this flavour before
    // anyone pours at the fixed handle.
    SlideTo(flavor);
}

void Road::Pour(float seconds) {
    player.Down(kHandle);
    player.Wait(seconds / 2);
    Shot("flavors_pouring");
    player.Wait(seconds / 2);
    player.Up();
}

void Road::AddToppings() {
    player.UntilTouchable(ToppingTile(1));
    Shot("toppings", 0.8f);
    player.Tap(ToppingTile(1));
    for (const Vec2 place : {Vec2{-90, 250}, Vec2{90, 250}}) player.Tap(kCup + place);
    player.Press("ButtonCandy");
    // A tile's path does not say which tab it belongs to, so a fixed wait gives the candies time
    // to come before tile 2 is pressed.
    player.Wait(1.5f);
    player.Press(ToppingTile(2));
    player.Tap(kCup + Vec2{0, 320});
    Shot("toppings_placed", 0.5f);
}

void Road::PlaceStraw(int straw) {
    player.UntilTouchable("ButtonHome");
    Shot("straws", 1);
    player.Drag(StrawHead(straw), {kCup.x, 1100}, 1);
    // The drag ends above the cup, at y = 1100; the straw counts as placed only when the game says
    // that it is in.
    player.Until("the straw to go in", [] { return Find<Straw>()->bStarwInCup; });
    Shot("straw_in", 0.4f);
}

void Road::Drink() {
    player.Wait(2);
    Shot("drink");
    player.Down(kCup);
    player.Wait(3);
    Shot("drinking");
    // The finger stays down until the popup can be touched, so the hold lasts as long as the drink
    // does, however full the cup was.
    player.UntilTouchable(OnPopUp("PopUpReply", "ButtonNext"));
    player.Up();
    Shot("drunk", 0.3f);
}

void Road::Next(const std::string& scene) {
    player.Press(kNext);
    player.Until(scene);
}

void Road::Shot(const std::string& name, float after) {
    if (!shots) return;
    player.Wait(after);
    player.Shot("slushy/" + name);
}

}  // namespace playhouse::slushy
