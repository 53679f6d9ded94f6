#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::slushy {

/// Whether the cup of the drinking scene looks empty, to a child who saw it full: no slush has been seen at
/// its foot for a glance.
ChildFinger::LooksDone CupLooksEmpty(const Pixels& full);

/// The slushy game as a small child plays it, with a `ChildFinger`: it taps what it sees, flicks the paint
/// brush, the sticker and the knife, pours and turns until the picture looks done, stops halfway through
/// the pour and the turning, and follows the hand wherever the screen alone does not say what to do.
struct ChildRoad {
    Playthrough& player;
    ChildFinger finger;

    /// The finger reports `movesPerSecond` moves a second in all its gestures.
    explicit ChildRoad(Playthrough& player, float movesPerSecond = ChildFinger::kMovesPerSecond);

    /// From the hub through one drink, with whatever refills it needs, and back to the hub.
    void Play();
    void Enter();
    void DecorateCup();
    /// "SelectFlavor", with the refill of a container that turns out to be empty, until the toppings.
    void FillCup();
    /// From the tap on an empty container back to the flavours.
    void Refill();
    void MakeIce();
    void CutFruit();
    void MixSlush();
    void DecorateSlush();
    /// Until the cup looks empty, and on to another.
    void Drink();
    void Leave();
};

}  // namespace playhouse::slushy
