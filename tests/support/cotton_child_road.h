#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::cotton {

/// The cotton candy game as a small child plays it, with a `ChildFinger`: it taps the choices it sees, waits
/// for the hand to show it the machine's switch and the stirring, stirs as the hand did until the candy
/// stands up, letting go once halfway, flicks the decorations about, and bites the candy wherever it still
/// sees some. The game asks nothing before it leaves, so the child's stops are lettings go.
struct ChildRoad {
    Playthrough& player;
    ChildFinger finger;

    explicit ChildRoad(Playthrough& player);

    /// From the hub through one candy, and back to the hub.
    void Play();
    /// From the hub to the shape menu.
    void Enter();
    /// One candy, from the shape menu to its end popup.
    void MakeAndEat();
    void Choose();
    void SwitchOn();
    void Spin();
    void Decorate();
    void Unwrap();
    void Eat();
    /// From the end popup to the hub.
    void Leave();

private:
    void Pick(const std::string& menu, int number);
    /// Opens a group and takes one of its items; returns what it put on the candy, if anything.
    Ref<Object> Take(int group, int item);
    /// Waits until the hand shows something, and watches it.
    std::vector<Vec2> WatchTheHand(std::string_view what);
};

}  // namespace playhouse::cotton
