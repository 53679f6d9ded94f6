#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::cotton {

/// The cotton candy game as a small child plays it, with a `ChildFinger`: it taps the choices it sees, waits
/// for the hand to show it the machine's switch and the stirring, stirs as the hand did until the candy
/// stands up, letting go once halfway, flicks the decorations about, and bites the candy wherever it still
/// sees some. The game asks nothing before it leaves, so the child's stops are lettings go.
struct ChildRoad {
    /// A heart, on the first stick, of the first flavour.
    static constexpr int kHeart = 2, kFirstStick = 1, kFirstFlavor = 1;

    Playthrough& player;
    ChildFinger finger;
    /// The candy that the child likes. A locked one it opens with a video where videos are offered; where
    /// they are not, it takes the first of its kind.
    int shape = kHeart, flavor = kFirstFlavor;

    explicit ChildRoad(Playthrough& player, float movesPerSecond = ChildFinger::kMovesPerSecond);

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
    /// Taps the one it likes in the menu, or, under a lock that it cannot open, the free one.
    void Pick(const std::string& menu, int liked, int free);
    /// Taps a thing that it sees, and tells whether anything happened.
    bool TapSeen(const std::string& path);
    /// Opens a group and taps one of its items until something comes of it; returns where the child sees
    /// it, beside what the candy looked like bare.
    Vec2 Take(int group, int item, const Pixels& bare);
    /// Waits until the hand shows something, and watches it.
    std::vector<Vec2> WatchTheHand(std::string_view what);
};

}  // namespace playhouse::cotton
