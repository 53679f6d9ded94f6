#include "games/tattoo/apply_stencil.h"

namespace playhouse {
namespace {

constexpr float kRubPerPress = 0.01f;
constexpr float kRubPerSecond = 0.7f;
/// How near to the paper's corner a peel must begin, in world units.
constexpr float kPeelReach = 1.05f;
constexpr float kComesOffAt = 0.4f;
/// The paper's pose when it is lifted all the way, the end of its state "PeelPaper".
constexpr float kFullyLifted = 1;
/// How far the paper lifts for each world unit that its corner is pulled.
constexpr float kLiftPerUnit = 2;
constexpr float kRelaxSpeed = 5;

/// The way that the paper comes off.
bool UpAndLeft(Vec2 pull) {
    return pull.x < 0 && pull.y > 0;
}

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

void ApplyStencil::BeginDrag(const PointerEvent& event) {
    if (gameplay->Phase != SalonPhase::Peeling) return;
    // From where the finger came down: a drag begins only some way into the pull, and a sparse finger's
    // first move may be far into it, out of the corner's reach.
    peelStart_ = ScreenToWorld(event.pressPosition);
    pull_ = Vec2{0};
    const Vec2 corner = gameplay->TutorialPositions[TattooSalonGameplay::kPeelPoint]->position();
    bPeelStencil = Distance(corner, peelStart_) < kPeelReach;
    if (bPeelStencil) animMagnitude = 0;
}

void ApplyStencil::Drag(const PointerEvent& event) {
    // Rubbing counts only on the stencil; a peel goes wherever the paper is pulled.
    const bool overStencil = event.hovered && event.hovered->IsWithin(object());
    overStencil || bPeelStencil ? moving_.Moved() : moving_.Stopped();
    if (!bPeelStencil) return;
    pull_ = ScreenToWorld(event.position) - peelStart_;
    // The paper lags behind the finger, and a quick pull is over before it gets there: a finger that has
    // lifted it all the way is done with it, whether it then lifts, stops or goes on.
    if (UpAndLeft(pull_) && kLiftPerUnit * Length(pull_) >= kFullyLifted) ComeOff();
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
    if (!UpAndLeft(pull_)) return Relax();
    animMagnitude = Lerp(animMagnitude, kLiftPerUnit * Length(pull_), moving_.thisFrame());
    if (animMagnitude <= kComesOffAt) return PosePaper(0);
    ComeOff();
}

void ApplyStencil::ComeOff() {
    bPeelStencil = false;
    // From where the paper is drawn, so that it finishes coming off by itself without a jump.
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
