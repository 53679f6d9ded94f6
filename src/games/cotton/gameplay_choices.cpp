// The three menus: shape, stick and flavour.

#include "framework/framework.h"
#include "games/cotton/gameplay.h"
#include "games/cotton/shop.h"

namespace playhouse {
namespace {

// Sets the length of the way to the middle for all three kinds of item, so the shares of t tested
// or used below stand for twice as many seconds: 0.25 is half a second.
constexpr float kPresentSeconds = 2;
constexpr float kShapeScale = 3;
constexpr Vec2 kMiddle{0, 0};
constexpr Vec2 kMiddleForStick{-0.11f, 0};

/// Asks for the payment when it is not.
bool IsFree(CottonItem item) {
    if (CottonData().IsUnlocked(item)) return true;
    // The tap that starts a payment is refused even when gems settle it at once, so the click
    // handler returns without choosing anything.
    Shop::Instance()->WatchVideo(item);
    return false;
}

}  // namespace

void Gameplay::ButtonChooseShapeClicked(int shapeIndex) {
    if (GamePhase != Phase::ShapeMenu) return;
    // Buttons count from 1 and the list from 0, so shape 3 is shapeIcons[2]. For a number outside
    // the list at() throws here, before any choice is stored.
    const Ref<Object> icon = shapeIcons.at(shapeIndex - 1);
    CottonData().SelectedShape = shapeIndex;
    ParticlesSelectShape->SetPosition(icon->position());
    ParticlesSelectShape->SetActive(true);
    PlayClick();
    // The presentation takes about as long: 2 seconds of moving, 0.5 of waiting and 0.5 of fading.
    // AnimateSelectShape then unblocks the taps itself.
    BlockTapsFor(3);
    // The phase moves on before the animation starts, so a second tap on a shape fails the check
    // at the top.
    GamePhase = Phase::StickMenu;
    StartRoutine(AnimateSelectShape(icon));
}

void Gameplay::ButtonChooseStickClicked(int stickIndex) {
    // The phase is tested first, because IsFree has a side effect: a tap on a locked stick in the
    // wrong phase must not ask for payment.
    if (GamePhase != Phase::StickMenu || !IsFree({CottonList::Sticks, stickIndex - 1})) return;
    const Ref<Object> item = stickItems.at(stickIndex - 1);
    BlockTaps();
    // The picture has to be taken over before ShowMakeCottonGame destroys the stick menu and its
    // tiles.
    cottonStick->Stick->sprite = item->Child("Look/Picture").Get<Image>()->sprite;
    item->Get<Animator>()->SetTrigger("tStickSelected");
    CottonData().SelectedStick = stickIndex;
    GamePhase = Phase::FlavorMenu;
    StartRoutine(AnimateSelectStick(item));
}

void Gameplay::ButtonChooseFlavorClicked(int flavorIndex) {
    if (GamePhase != Phase::FlavorMenu || !IsFree({CottonList::Flavors, flavorIndex - 1})) return;
    const Ref<Object> item = flavorItems.at(flavorIndex - 1);
    BlockTaps();
    item->Get<Animator>()->SetTrigger("tFlavorSelected");
    CottonData().SelectedFlavor = flavorIndex;
    GamePhase = Phase::FlavorAnimation;
    StartRoutine(AnimateSelectFlavor(item));
}

Routine Gameplay::AnimateSelectShape(Ref<Object> selectedShape) {
    co_await NextFrame();
    LiftOut(*selectedShape);
    co_await Over(kPresentSeconds, [&](float t) {
        Present(*selectedShape, kMiddle, t);
        selectedShape->scale = Lerp(selectedShape->scale, Vec2{kShapeScale}, t);
        if (t > 0.1f && t < 0.15f) PlaySound(&SoundManagerFlower::SelectFlavor);
    });
    co_await FadeChoiceAway(selectedShape);
    // Taps work again while the shelves are still changing. GamePhase is already StickMenu, so a
    // stick can be chosen now, and tmp_parentOld is free for it because FadeChoiceAway has put the
    // shape back.
    UnblockTaps();
    co_await ChangeMenu(kShapes, kSticks);
}

Routine Gameplay::AnimateSelectStick(Ref<Object> selectedStick) {
    LiftOut(*selectedStick);
    co_await Seconds(0.8f);
    PlaySound(&SoundManagerFlower::SelectFlavor);
    co_await Seconds(0.2f);
    co_await Over(kPresentSeconds, [&](float t) { Present(*selectedStick, kMiddleForStick, t); });
    co_await FadeChoiceAway(selectedStick);
    co_await ChangeMenu(kSticks, kFlavors);
    UnblockTaps();
}

Routine Gameplay::AnimateSelectFlavor(Ref<Object> selectedFlavor) {
    // The jar stays in the holder when this routine has faded the vignette. ShowMakeCottonGame
    // needs the reference to put it back later.
    tmp_selectedFlavor = selectedFlavor;
    LiftOut(*selectedFlavor);
    co_await Seconds(1);
    co_await Over(kPresentSeconds, [&](float t) {
        Present(*selectedFlavor, kMiddle, t);
        if (t > 0.6f && t < 0.65f) PlaySound(&SoundManagerFlower::SelectFlavor);
    });
    co_await Seconds(2);
    selectedFlavor->Child("Look/Particle System").Get<ParticleSystem>()->Stop();
    co_await Seconds(1);
    co_await Over(1, [&](float t) { Vignete->alpha = 1 - t; });
    Vignete->object().SetActive(false);
    ParticlesSelectShape->SetActive(false);

    ApplyFlavorLook(*selectedFlavor);
    co_await Seconds(1);
    GamePhase = Phase::HandOver;
    BlockTaps();
    co_await ShowMakeCottonGame();
}

void Gameplay::LiftOut(Object& item) {
    PlaySound(&SoundManagerFlower::SelectStick);
    // There is room for one parent only, so PutBack must have run for one item before the next is
    // lifted out.
    tmp_parentOld = item.parent();
    item.SetParent(SelectedItemHolder->object());
    // The fade of the previous choice left the holder transparent.
    SelectedItemHolder->alpha = 1;
    Vignete->alpha = 0;
    Vignete->object().SetActive(true);
}

void Gameplay::PutBack(Object& item) {
    item.SetParent(*tmp_parentOld);
    // A tile rests at the origin of its parent at scale 1, so this undoes both the move to the
    // middle and a shape's growth to 3.
    Node(item).At(0, 0).Scale(1);
}

void Gameplay::Present(Object& item, Vec2 target, float t) {
    // Each frame starts from where the item is now, not from a stored start, so the steps add up:
    // at t = 0.1 it covers a tenth of what is left, at t = 0.5 half of it. It is close to the
    // target long before t reaches 1.
    item.SetPosition(Lerp(item.position(), target, t));
    ParticlesSelectShape->SetPosition(item.position());
    ParticlesSelectShape->SetActive(true);
    // Fully dark at t = 0.25, and held at 1 from there on.
    Vignete->alpha = Clamp01(4 * t);
}

Routine Gameplay::FadeChoiceAway(Ref<Object> item) {
    co_await Seconds(0.5f);
    // Both drop from 1 to 0.5 on the first step and then go evenly to 0.
    co_await Over(0.5f, [&](float t) { SelectedItemHolder->alpha = Vignete->alpha = (1 - t) / 2; });
    Vignete->object().SetActive(false);
    ParticlesSelectShape->SetActive(false);
    // At once, or it would show again in the holder if the next choice came quickly.
    PutBack(*item);
    item->SetActive(false);
}

Routine Gameplay::ChangeMenu(MiniGame from, MiniGame to) {
    // The new menu is switched on while the old one still shows, and the old one goes a second
    // later, so the screen is not left without a shelf.
    MenuOf(to).SetActive(true);
    co_await NextFrame();
    PlaySound(&SoundManagerFlower::ShowShelf);
    co_await Seconds(1);
    MenuOf(from).SetActive(false);
}

}  // namespace playhouse
