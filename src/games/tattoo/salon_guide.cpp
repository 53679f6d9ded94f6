/*
 * Watches for a player who has stopped acting, and demonstrates the next move with a hand. OnFrame
 * counts the idle time and, past two seconds, asks NextMove for a start and an end, which Act
 * turns into a position on a repeating path. Apart from that, RingSpotLeft runs on a timer and
 * keeps spotLeft_, which places the ring and also tells NextMove where the machine should go.
 */
#include "games/tattoo/salon_guide.h"

#include "games/tattoo/tattoo_machine.h"

namespace playhouse {
namespace {

constexpr float kPatienceSeconds = 2;
constexpr float kMoveSeconds = 1.8f;
/// The hand rests at either end of its move.
constexpr float kRestSeconds = 0.4f;
constexpr float kRingFromProgress = 0.9f;
constexpr float kBottomEdge = -3.5f;
constexpr float kRightEdge = 2;

}  // namespace

void SalonGuide::OnStart() {
    // The search for missed spots runs on a slow beat, not on every frame, so spotLeft_ may lag a
    // little behind the machine.
    CallEvery("RingSpotLeft", 0, 0.3f, [this] { RingSpotLeft(); });
}

void SalonGuide::RingSpotLeft() {
    const TattooMachine& machine = *gameplay->tattooMachine;
    // Without a running machine the spot is cleared, which hides the ring and keeps an old spot
    // out of NextMove.
    spotLeft_ = machine.running() ? machine.SpotLeft() : std::nullopt;
    // Near the end of tracing the ring shows at once; otherwise it waits for the player to
    // hesitate.
    const bool nearlyTraced =
        gameplay->Phase == SalonPhase::Tracing && gameplay->progressBar->value() > kRingFromProgress;
    ring->SetActive(spotLeft_ && (nearlyTraced || idleSeconds_ > kPatienceSeconds));
    if (spotLeft_) ring->SetPosition(*spotLeft_);
}

std::optional<SalonGuide::Move> SalonGuide::NextMove() const {
    // Equal ends mark a tap, and Act picks the animation by comparing them.
    const auto tap = [](const Object& button) { return Move{button.position(), button.position()}; };
    const Vec2 tattoo = gameplay->stencil->object().position();

    if (gameplay->Phase == SalonPhase::ChoosingStencil) {
        // The first stencil may be scrolled away or covered, and then the hand must not point at
        // it.
        const bool inView = Pointers().Reaches(WorldToScreen(firstStencil->position()), *firstStencil);
        if (inView) return tap(*firstStencil);
    }
    if (gameplay->Phase == SalonPhase::Clean) return tap(*gameplay->ButtonNext);
    if (gameplay->Phase == SalonPhase::Colouring && gameplay->paintEngine->drawEnabled) return {};
    if (gameplay->tattooMachine->running()) {
        // The distance is measured from the machine but applied to its grip, so the hand shows how
        // far to drag. With the machine at (0, 0), the spot at (1, 2) and the grip at (2, -1), the
        // hand ends at (3, 1).
        const Vec2 way = spotLeft_.value_or(tattoo) - gameplay->tattooMachine->object().position();
        return Move{machineGrip->position(), machineGrip->position() + way};
    }
    for (const Ref<Cotton_RemoveTattoo>& tool : tools) {
        if (tool->awaited()) return Move{tool->object().position(), tattoo};
    }
    return {};
}

void SalonGuide::OnFrame() {
    // A change of phase counts as activity, so each new phase gets its full waiting time.
    const bool movedOn = std::exchange(phase_, gameplay->Phase) != gameplay->Phase;
    const bool busy = movedOn || Input().pointerHeld() || IsPopUpOpen() || IsLeavingScene() ||
                      gameplay->animTutorial->state() != "default";
    idleSeconds_ = busy ? 0 : idleSeconds_ + Time().delta();
    // Finding the next move may take a hit test, so it waits until the player has hesitated.
    const bool hesitates = idleSeconds_ > kPatienceSeconds;
    const std::optional<Move> move = hesitates ? NextMove() : std::nullopt;
    // With nothing to show, the wait starts over, so NextMove is not asked again on every frame.
    if (hesitates && !move) idleSeconds_ = 0;
    hand->object().SetActive(move.has_value());
    if (move) Act(*move);
}

void SalonGuide::Act(Move move) {
    // One round lasts 1.8 seconds with 0.4 of rest at each end. After 4.7 idle seconds, 2.7 are
    // past the wait, which is 0.9 into the second round, so along is (0.9 - 0.4) / 1.0 = 0.5.
    const float time = std::fmod(idleSeconds_ - kPatienceSeconds, kMoveSeconds);
    const float along = Clamp01((time - kRestSeconds) / (kMoveSeconds - 2 * kRestSeconds));
    hand->object().SetPosition(Lerp(move.from, move.to, Eased(Ease::Smooth, along)));
    // Near an edge it reaches in from the other side.
    hand->object().scale.y = move.from.y < kBottomEdge ? -1 : 1;
    hand->object().scale.x = move.from.x > kRightEdge ? -1 : 1;
    const std::string_view state = move.from == move.to ? "pointerTap" : "pointerDown";
    // Playing the state only when it changes keeps the animation from starting over on each frame.
    if (hand->state() != state) hand->Play(state);
}

}  // namespace playhouse
