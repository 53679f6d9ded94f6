#pragma once

#include "games/tattoo/cotton_remove_tattoo.h"

namespace playhouse {

/// Shows a player who hesitates what to take and where to, and rings the last specks that the machine missed.
class SalonGuide : public Component {
public:
    Ref<TattooSalonGameplay> gameplay;
    std::vector<Ref<Cotton_RemoveTattoo>> tools;
    Ref<Object> firstStencil;
    Ref<Object> machineGrip;
    Ref<Animator> hand;  ///< "pointerDown" and "pointerTap".
    Ref<Object> ring;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// In the world. A tap goes nowhere.
    struct Move {
        Vec2 from, to;
    };

    std::optional<Move> NextMove() const;
    void Act(Move move);
    void RingSpotLeft();

    float idleSeconds_ = 0;
    SalonPhase phase_ = SalonPhase::ChoosingStencil;
    std::optional<Vec2> spotLeft_;
};

}  // namespace playhouse
