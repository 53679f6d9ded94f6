#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::tattoo {

/// The road of a small child through the tattoo game, with a `ChildFinger`: it follows the game's hands,
/// traces what it sees is left pale, colours until the picture stops changing, and stops halfway through each
/// rub and each tracing. `stop` says how: by letting go, or by looking at the More games popup for a while,
/// as the tattoo game's Home asks nothing.
class ChildRoad {
public:
    /// The finger reports `movesPerSecond` moves a second in all its gestures.
    ChildRoad(Playthrough& player, ChildFinger::Stop stop,
              float movesPerSecond = ChildFinger::kMovesPerSecond);

    /// From the hub through a check-up and four tattoos, and back to the hub.
    void Play();

    void Enter();
    void ChooseModel();
    void CheckUp();
    /// From the choice of a bare place through the salon and the finished picture, back to the choice.
    void Tattoo();
    void Leave();

private:
    /// Brings an instrument or a tool along the way that the hand showed, and works it there until the ring
    /// around its target goes. It stops once halfway through a rub, and then goes on. Returns whether the
    /// ring came and went, and then waits until what was brought is back at rest.
    bool BringAlong(const HandHint& hint, std::string_view ring);
    /// Rubs in small circles until `done`. If it `mayStop`, it stops after a moment and returns false.
    bool RubAt(Vec2 spot, const std::function<bool(int turn)>& done, bool mayStop = false);

    // "TattooSalon".
    void ChooseStencil();
    void RubStencil();
    void Peel();
    void Trace();
    void WipeBlood();
    void Colour();
    /// Takes the machine by its grip and returns how far its tip is from the finger.
    Vec2 TakeMachine();
    /// With the machine taken, puts its tip on each spot in turn.
    void TipOver(Vec2 fingerToTip, const std::vector<Vec2>& spots);
    /// The pale parts of the stencil that the machine has not yet gone over.
    std::vector<Vec2> LeftToTrace(const Pixels& seen) const;
    Rect StencilArea() const;
    /// Where the machine hides the skin.
    static Rect MachineArea();

    /// Until the picture there stops moving.
    void WaitUntilStill(Rect area);
    void Next(const std::string& scene);

    Playthrough& player_;
    ChildFinger child_;
    ChildFinger::Stop stop_;
    Pixels bareSkin_, paleStencil_;
    Rect machineWhenPale_;
};

}  // namespace playhouse::tattoo
