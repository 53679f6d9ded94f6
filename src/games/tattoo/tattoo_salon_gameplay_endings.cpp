// The ways in which a visit ends: Next, and the erase road.

#include "games/tattoo/tattoo_machine.h"
#include "games/tattoo/tattoo_salon_gameplay.h"

namespace playhouse {

// Only a visit left while colouring counts as finished. From any other phase the place is stored
// as empty and the player returns to "Select Place" without the sparkle.
void TattooSalonGameplay::ButtonNextClicked() {
    TattooMachine::Hush();
    const bool bDone = Phase == SalonPhase::Colouring;
    KeepTattoo(bDone);
    if (bDone) Sparkle();
    GoOnTo(bDone ? "TattooPicture" : "Select Place");
}

void TattooSalonGameplay::KeepTattoo(bool bDone) {
    TattooGameData& data = TattooData();
    const int place = data.placeIndex();
    // An unfinished visit overwrites with null whatever picture this place held before.
    data.UradjeneTetovaze[place] = bDone ? FinishedTattoo() : nullptr;
    if (bDone) {
        data.locationRotZ = data.UradjeneTetovazeRotZ[place] = stencil->object().rotation;
        data.locationScale = data.UradjeneTetovazeScale[place] = stencil->object().scale;
    } else {
        data.locationRotZ = 0;
        data.locationScale = {1, 1};
    }
}

void TattooSalonGameplay::ButtonEraseTattooClicked() {
    BlockTaps();
    PlayClick();
    TattooMachine::Hush();
    // The first press finds the flag false and falls through to the erase road; a second finds it
    // true and reloads the salon from the start.
    if (std::exchange(bEraseTattoo, true)) return Curtain().HideSceneAndLoadNext("TattooSalon");

    StartRoutine(ShowEraseTattoo());
    // Drawing stays off from here until ShowLaser turns it on again with the eraser in place.
    paintEngine->drawEnabled = false;
    InkHolderAnim->SetBool("bShow", false);
    CallAfter("DestroyInkMenu", 2, [this] { InkHolderAnim->object().Destroy(); });
    Phase = SalonPhase::Soaking;
}

Routine TattooSalonGameplay::ShowEraseTattoo() {
    Curtain().HideAndShowSceneWithoutLoading();
    co_await Seconds(1);
    tattooMachine->PutAway();
    stencil->SetEnabled(false);
    // Ink and outline are merged into the paint layer, so that the eraser can take both away. The
    // separate stencil is switched off first, or its lines would stay on top.
    SetPixelsZOZFromTex(FinishedTattoo()->pixels());
    co_await Seconds(1);
    OfferTools({ButtonCotton});
}

void TattooSalonGameplay::ShowLaser() {
    ButtonsHolderAnim2->SetBool("bShow", false);
    tattooMachine->Offer();
    tattooMachine->SetLaser();
    SetEraser();
    paintEngine->drawEnabled = true;
    Phase = SalonPhase::Lasering;
}

void TattooSalonGameplay::TestErasedTattoo() {
    if (!IsErased(paintEngine->pixels)) return;
    Phase = SalonPhase::Erased;
    tattooMachine->PutAway();
    // Tints the whole layer rather than clearing its pixels, which need only have passed IsErased.
    paintEngine->object().Get<RawImage>()->color = kClearWhite;
    OfferTools({ButtonCream, ButtonCloth});
    Sparkle();
}

Routine TattooSalonGameplay::TattooRemoved() {
    Sparkle();
    co_await Seconds(1);
    ButtonsHolderAnim2->SetBool("bShow", false);
}

}  // namespace playhouse
