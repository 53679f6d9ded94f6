#pragma once

#include "tests/support/playthrough.h"

namespace playhouse::cotton {

/// The finger's road through the cotton candy game. Each step waits for its turn, and takes screenshots,
/// named "cotton/<shots>_...", unless `shots` is empty. Everything counts from 1.
struct Road {
    Playthrough& player;
    std::string shots = "";

    /// From the hub through one candy, and back to the hub.
    void Play();
    /// From the hub to the shape menu.
    void Enter();
    void Choose(int shape, int stick, int flavor);
    /// From the menu "Shape", "Stick" or "Flavor".
    void Pick(std::string menu, int number);
    void AwaitTheSwitch();
    /// From the arriving machine to the first decoration menu.
    void Spin();

    void OpenGroup(int group);
    /// Of the open group; it must be in view.
    void TapItem(int item);
    /// Something from each of the seven groups.
    void Decorate();

    /// From the second decoration menu to the unwrapped candy.
    void Unwrap();
    /// In the eating scene, until the candy can be bitten.
    void OpenWrapping();
    /// Until the end popup is open.
    void Eat();

    void Shot(const std::string& name, float after = 0);
};

/// The candy's centre, in screen pixels.
inline constexpr Vec2 kCandy{400, 850};

Object& ItemTileAt(int item);
/// The decoration that the gizmo is on.
Object& ActiveDecoration();

}  // namespace playhouse::cotton
