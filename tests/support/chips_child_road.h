#pragma once

#include "tests/support/child_finger.h"

namespace playhouse::chips {

/// The potato chips game as a small child plays it, with a `ChildFinger`: it digs where it sees a plant,
/// holds the hose and the blower on the potato until the holder takes it away, peels where the skin
/// twinkles, flicks the knife, watches the fryer and taps where the hand shows, and puts the chips and the
/// bags where it sees room. It stops halfway through the washing, the drying and the fryer's heating.
struct ChildRoad {
    Playthrough& player;
    ChildFinger finger;
    /// Stops also halfway through the digging and the cutting.
    bool moreStops = false;

    /// With the finger reporting that many moves a second.
    explicit ChildRoad(Playthrough& player, float movesPerSecond = ChildFinger::kMovesPerSecond);

    /// From the hub through all seven scenes, and back to the hub.
    void Play();
    /// From the hub to the garden.
    void Enter();
    /// From the chips home scene to the garden.
    void Start();
    /// The whole game, from the garden to the chips home scene.
    void PlayScenes();

    void Dig();
    /// Holds the shovel on the plant until the potato shows, with a stop on the way if asked.
    void DigAt(Vec2 plant, bool stop);
    void Hook();
    /// The hose or the blower, for every potato.
    void Rinse(const std::string& tool, Task task, ChildFinger::Stop stop);
    void Peel();
    void Cut();
    void Fry();
    void FillPlate();
    /// Either machine, following the hand until Next is shown.
    void RunMachine(Task task);
    void StockShelves();
    /// Presses Next, and waits for that scene.
    void Next(std::string_view scene);

    /// Stops as the finger does, unfolding the settings first for the home question.
    void StopHalfway(ChildFinger::Stop stop);
    /// How many potatoes the child sees peep out of the basket.
    int PotatoesInTheBasket();
};

}  // namespace playhouse::chips
