// What each tool does at the tattoo.

#include "games/tattoo/cotton_remove_tattoo.h"

namespace playhouse {
namespace {

// A full bar takes 34 counted tests: 33 of them reach about 0.99, and the next is clamped to 1.
constexpr float kRubPerTest = 0.03f;
/// The size of the foam before it is rubbed in.
constexpr float kBlobShare = 0.3f;
constexpr float kDryingSeconds = 2;

}  // namespace

// Undoes what PointerDown locked for the soaking. As bCottonEnabled then stays true, later presses
// skip the bottle, and the bar starts empty for Rub.
void Cotton_RemoveTattoo::AnimCottonBottleEnd() {
    state_ = State::Out;
    bEnableDrag() = bCottonEnabled = true;
    for (const Ref<Object>& soakedLook : icon->children()) soakedLook->SetActive(true);
    gameplay->progressBar->Begin();
}

void Cotton_RemoveTattoo::TestDistance() {
    // Out of reach, a test changes nothing, so rubbing makes progress only near the stencil.
    if (Distance(object().position(), gameplay->stencil->object().position()) >= SnapDistance) return;
    switch (kind_) {
        case Kind::Wipe:
            PlaySound(&TattooSoundManager::Cotton);
            Finish("RemoveBlood");
            // The ring stays on the tattoo while the wipe sweeps it.
            return gameplay->PointAt(gameplay->stencil->object(), "Circle");
        case Kind::Bottle: return ApplyFoam();
        case Kind::Cotton:
        case Kind::Cloth: return Rub();
    }
}

void Cotton_RemoveTattoo::Rub() {
    ProgressBar& bar = *gameplay->progressBar;
    // Fullness is looked at before the next step is added, so the job ends on the test after the
    // one that filled the bar, even if the finger is still.
    if (bar.full()) {
        bar.Hide();
        if (kind_ == Kind::Cloth) gameplay->Phase = SalonPhase::Clean;
        PlaySound(&TattooSoundManager::CottonDone);
        return Finish("CottonEnd");
    }
    // Each test uses up the movement flag, and Drag must set it again. Holding the tool still over
    // the tattoo therefore adds nothing.
    if (!std::exchange(bMoveCotton, false)) return;

    bar.SetProgress(bar.value() + kRubPerTest);
    PlaySound(&TattooSoundManager::Cotton);
    if (kind_ == Kind::Cotton) fluid().color = kWhite.WithAlpha(bar.value());
    // The foam spreads with the bar: at 0.5 its scale is 0.3 + 0.5 * 0.7 = 0.65 of the full one.
    if (kind_ == Kind::Cloth)
        fluid().object().scale = TattooRemoveFluidScale * Lerp(kBlobShare, 1.f, bar.value());
}

// The bottle's work is over at once, so it calls MarkDone itself and does not go through Finish.
// The phase set here lets the cloth be taken, and the emptied bar is the one that the cloth fills.
void Cotton_RemoveTattoo::ApplyFoam() {
    StopTesting();
    fluid().object().SetActive(true);
    fluid().sprite = TattooRemoveFluidSprite;
    // HideFluid leaves the image switched off and fully clear after the cotton, so it has to be
    // made both active and opaque again.
    fluid().color = kWhite;
    fluid().object().scale = TattooRemoveFluidScale * kBlobShare;
    gameplay->Phase = SalonPhase::Foamed;
    gameplay->progressBar->Begin();
    gameplay->Sparkle();
    MarkDone();
    ButtonsHolderAnim->SetBool("bShow", true);
}

void Cotton_RemoveTattoo::Finish(std::string_view animation) {
    StopTesting();
    // Leaving Out keeps PointerUp from sending the tool back while its animation plays.
    state_ = State::AtWork;
    anim->Play(animation);
}

void Cotton_RemoveTattoo::AnimExamEnd(int /*exam*/) {
    MarkDone();
    tutorialAnim->Play("default");
    // The wipe returns early because it has put no fluid on the skin that would need to dry.
    if (kind_ == Kind::Wipe) return gameplay->StencilFirstPassDone();
    if (kind_ == Kind::Cloth) {
        Log("KRAJ: upali dugme");
        gameplay->StartRoutine(gameplay->TattooRemoved());
    } else {
        gameplay->ShowLaser();
    }
    StartRoutine(HideFluid());
}

Routine Cotton_RemoveTattoo::HideFluid() {
    // Rub ends with the fluid opaque, so a fade that starts from an alpha of 1 does not jump.
    const auto dry = [&](float t) { fluid().color = kWhite.WithAlpha(1 - t); };
    co_await Over(kDryingSeconds, dry, NextPhysicsStep());
    fluid().object().SetActive(false);
}

}  // namespace playhouse
