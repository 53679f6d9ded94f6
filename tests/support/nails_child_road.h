#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::nails {

/// The nail salon as a small child plays it, with a `ChildFinger`: it taps what it likes in each list, and
/// watches a video for a lock where videos are offered; it follows the arrows to a nail, paints in flicks
/// what it sees still bare and lets go halfway, stamps and flicks decorations, copies its nail onto the
/// others with a look at the home question halfway, puts rings, a bracelet and a tattoo on the hand, and
/// looks at the finished hand before it goes home.
struct ChildRoad {
    Playthrough& player;
    ChildFinger finger;

    explicit ChildRoad(Playthrough& player, float movesPerSecond = ChildFinger::kMovesPerSecond);

    /// From the hub through one whole hand, and back to the hub.
    void Play();
    /// From the hub to the hand scene, with a hand chosen.
    void Enter();
    /// Opens a tool's list and taps the item that it likes. When that is under a lock it watches the video
    /// that opens it, where videos are offered, and else takes the first item that it can reach.
    void Choose(const std::string& tool, int liked);
    /// Waits for the arrows over the nails, and taps the nail under the one over `nail`.
    void FollowTheArrows(int nail);
    /// Paints what it sees still bare of the big nail, in flicks, and lets go halfway.
    void PaintNail();
    /// A sticker, and a decal flicked up the nail; then back to the hand.
    void DecorateNail();
    /// Copies the nail that it painted onto the others, and looks at the home question halfway.
    void CopyNail(int from);
    /// A ring on two fingers, a bracelet and a tattoo flicked aside.
    void Adorn();
    /// The final scene: a look at the nails, another background, and sparkles.
    void Admire();
    /// Throws unless every nail shows the polish that the child painted.
    void LookAtTheNails();
    /// From the final scene to the game's home, and on to the hub.
    void Leave();

    int painted = 2;  ///< The nail that the child paints, under the middle arrow.
    Rgba polish{};    ///< As the child saw it on the big nail.
};

}  // namespace playhouse::nails
