#include "games/tattoo/tattoo_machine.h"

namespace playhouse {
namespace {

constexpr Vec2 TestPointNeedle_DisabledPosition{10000, 10000};
constexpr int kHalfSide = kStencilSide / 2;
constexpr std::string_view kWorkCheck = "TestProgress";
/// How often the needle's brush lands along its way, in the stencil's pixels: often enough to leave no gap,
/// however far it went since the last frame.
constexpr float kStampSpacing = kStencilSide / 20.f;

/// Enough of it always shows between the buttons and the tray for it to be taken again. It hangs to the right
/// of its tip, so there the tip goes only as far as the stencils' lines need, and most of it stays in sight.
constexpr Rect kReach{{-2.5f, -2.7f}, {1.5f, 2.2f}};

}  // namespace

TattooMachine::TattooMachine() {
    bounds = kReach;
    Listens(Gesture::BeginDrag, &TattooMachine::BeginDrag);
    Listens(Gesture::Drag, &TattooMachine::Drag);
    Listens(Gesture::EndDrag, &TattooMachine::EndDrag);
}

void TattooMachine::Offer() {
    object().SetActive(true);
    object().SetPosition(startPosition);
}

void TattooMachine::PutAway() {
    EndDrag();
    object().SetActive(false);
}

void TattooMachine::SetLaser() {
    pen->SetActive(false);
    animLaser->object().SetActive(true);
    EndDrag();
}

void TattooMachine::Hush() {
    StopSound(&TattooSoundManager::Laser);
    StopSound(&TattooSoundManager::TattooMachine);
}

void TattooMachine::BeginDrag(const PointerEvent& event) {
    if (dragged()) return;
    Grab(event.pressPosition);
    TestPointNeedle->SetLocalPosition({0, 0});

    if (gameplay->Phase == SalonPhase::Lasering) {
        animLaser->Play("LaserOn");
        CallEvery(kWorkCheck, 0, 0.5f, [this] { gameplay->TestErasedTattoo(); });
        return PlaySound(&TattooSoundManager::Laser);
    }
    if (gameplay->Phase == SalonPhase::Tracing)
        CallEvery(kWorkCheck, 0.2f, 0.2f, [this] { TestFirstPassTextureProgress(); });
    if (gameplay->Phase == SalonPhase::Colouring) gameplay->paintEngine->drawEnabled = true;
    PlaySound(&TattooSoundManager::TattooMachine);
}

void TattooMachine::OnFrame() {
    const Vec2 from = TestPointNeedle->position();
    Draggable::OnFrame();
    // Along the needle's own way, and not at the finger's moves, which may come a dozen a second.
    if (dragged() && gameplay->Phase == SalonPhase::Tracing) Trace(from, TestPointNeedle->position());
}

void TattooMachine::Drag() {
    if (dragged() && gameplay->Phase == SalonPhase::Colouring)
        gameplay->paintEngine->ImmediateDraw(*TestPointNeedle);
}

void TattooMachine::EndDrag() {
    const bool wasHeld = LetGo();
    CancelCall(kWorkCheck);
    animLaser->Play("LaserOff");
    TestPointNeedle->SetLocalPosition(TestPointNeedle_DisabledPosition);
    Hush();

    // The last stroke may have fallen between two checks, and there is then nothing left to come back for.
    if (!wasHeld) return;
    if (gameplay->Phase == SalonPhase::Lasering) gameplay->TestErasedTattoo();
    if (gameplay->Phase == SalonPhase::Tracing && tracing_->complete()) TestFirstPassTextureProgress();
}

void TattooMachine::SetFirstPassTextureProgressData() {
    tracing_.emplace(gameplay->stencil->texture, brushNeedle->pixels());
    bloodDropsRandomCount = Random().Int(5, 10);
}

void TattooMachine::Trace(Vec2 from, Vec2 to) {
    if (from == to) return;
    const Affine toStencil = gameplay->stencil->object().toWorld().Inverse();
    const int stamps = 1 + static_cast<int>(Distance(toStencil * from, toStencil * to) / kStampSpacing);
    for (int stamp = 1; stamp <= stamps; ++stamp) Stamp(Lerp(from, to, static_cast<float>(stamp) / stamps));
}

void TattooMachine::Stamp(Vec2 needle) {
    const Ref<Object> stencil = gameplay->stencil->object();
    if (std::ranges::count(Pointers().HitsAt(WorldToScreen(needle)), stencil) == 0) return;

    const Vec2 local = stencil->toWorld().Inverse() * needle;
    const auto pixel = [](float at) {
        return std::clamp(static_cast<int>(std::floor(at)) + kHalfSide, 0, kStencilSide - 1);
    };
    tracing_->DrawTattoo({pixel(local.x), pixel(local.y)});
}

void TattooMachine::TestFirstPassTextureProgress() {
    gameplay->progressBar->SetProgress(tracing_->complete() ? 1 : tracing_->progress());
    if (tracing_->complete()) {
        LetGo();
        PlaySound(&TattooSoundManager::CottonDone);
        gameplay->EraseBloodPhase();
    }
    // A quick stroke may have passed the place of a drop and the end together.
    if (tracing_->DropDue(static_cast<int>(animBloodDrops.size()), bloodDropsRandomCount)) LeaveDrop();
}

void TattooMachine::LeaveDrop() {
    Object& drop = Instantiate(BloodPref, *BloodHolder);
    drop.SetPosition(object().position());
    animBloodDrops.push_back(drop.Get<Animator>());
}

void TattooMachine::HideBlood() {
    PlaySound(&TattooSoundManager::Cotton);
    for (const Ref<Animator>& drop : animBloodDrops) drop->Play("hide");
    CallAfter("DestroyDrops", 3, [this] { BloodHolder->Destroy(); });
}

std::optional<Vec2> TattooMachine::SpotLeft() const {
    const SalonPhase phase = gameplay->Phase;
    if (phase != SalonPhase::Tracing && phase != SalonPhase::Lasering) return {};
    const auto isLeft = [&](int x, int y) {
        return phase == SalonPhase::Tracing ? tracing_->Misses({x, y})
                                            : IsInked(gameplay->paintEngine->pixels.At(x, y));
    };

    const Affine toWorld = gameplay->stencil->object().toWorld();
    const Vec2 tip = object().position();
    std::optional<Vec2> nearest;
    for (int y = 0; y < kStencilSide; ++y) {
        for (int x = 0; x < kStencilSide; ++x) {
            if (!isLeft(x, y)) continue;
            const Vec2 spot = toWorld * Vec2(x - kHalfSide, y - kHalfSide);
            if (!nearest || Distance(spot, tip) < Distance(*nearest, tip)) nearest = spot;
        }
    }
    return nearest;
}

}  // namespace playhouse
