#include "games/tattoo/apply_stencil.h"

namespace playhouse {
namespace {

constexpr float kRubPerPress = 0.01f;
constexpr float kRubPerSecond = 0.7f;
/// How near to the paper's corner a peel must begin, in world units.
constexpr float kPeelReach = 1.05f;
constexpr float kComesOffAt = 0.4f;
constexpr float kRelaxSpeed = 5;

}  // namespace

ApplyStencil::ApplyStencil() {
    Listens(Gesture::Down, &ApplyStencil::PointerDown);
    Listens(Gesture::BeginDrag, &ApplyStencil::BeginDrag);
    Listens(Gesture::Drag, &ApplyStencil::Drag);
    Listens(Gesture::EndDrag, &ApplyStencil::EndDrag);
}

bool ApplyStencil::rubbable() const {
    return gameplay->Phase == SalonPhase::ReadyToRub || gameplay->Phase == SalonPhase::Rubbing;
}

void ApplyStencil::PointerDown() {
    if (rubbable()) {
        Log("APPLY");
        gameplay->progressBar->SetProgress(gameplay->progressBar->value() + kRubPerPress);
        gameplay->Phase = SalonPhase::Rubbing;
        gameplay->HideHand();
    } else if (gameplay->Phase == SalonPhase::RubbedOn || gameplay->Phase == SalonPhase::Peeling) {
        gameplay->Phase = SalonPhase::Peeling;
        gameplay->HideHand();
    }
}

void ApplyStencil::BeginDrag() {
    if (gameplay->Phase != SalonPhase::Peeling) return;
    peelStart_ = Input().pointerInWorld();
    const Vec2 corner = gameplay->TutorialPositions[TattooSalonGameplay::kPeelPoint]->position();
    bPeelStencil = Distance(corner, peelStart_) < kPeelReach;
    if (bPeelStencil) animMagnitude = 0;
}

void ApplyStencil::Drag(const PointerEvent& event) {
    // Rubbing counts only on the stencil; a peel goes wherever the paper is pulled.
    const bool overStencil = event.hovered && event.hovered->IsWithin(object());
    overStencil || bPeelStencil ? moving_.Moved() : moving_.Stopped();
}

void ApplyStencil::EndDrag() {
    bPeelStencil = false;
    moving_.Stopped();
}

void ApplyStencil::OnFrame() {
    if (rubbable() && moving_.moving()) Rub();
    if (gameplay->Phase != SalonPhase::Peeling) return;
    if (!bPeelStencil) return Relax();
    if (moving_.moving()) Peel();
}

void ApplyStencil::Rub() {
    ProgressBar& bar = *gameplay->progressBar;
    bar.SetProgress(bar.value() + kRubPerSecond * moving_.thisFrame());
    PlaySound(&TattooSoundManager::Cotton);
    // In the same stroke: a child stops rubbing once the bar is full.
    if (bar.full()) gameplay->StencilApplied();
}

void ApplyStencil::Peel() {
    const Vec2 moved = Input().pointerInWorld() - peelStart_;
    if (moved.x >= 0 || moved.y <= 0) return Relax();

    animMagnitude = Lerp(animMagnitude, 2 * Length(moved), moving_.thisFrame());
    if (animMagnitude <= kComesOffAt) return PosePaper(0);
    bPeelStencil = false;
    PosePaper(1);
    gameplay->StencilPelledOff();
}

void ApplyStencil::Relax() {
    animMagnitude = Lerp(animMagnitude, 0.f, kRelaxSpeed * Time().delta());
    PosePaper(0);
}

void ApplyStencil::PosePaper(float speed) {
    gameplay->animStencilPaper->speed = speed;
    gameplay->animStencilPaper->Play("PeelPaper", animMagnitude);
}

}  // namespace playhouse
