#pragma once

#include "tests/support/playthrough.h"

namespace playhouse::chips {

/// Where a tool held by its centre reaches the potato on the holder.
inline constexpr Vec2 kToolByPotato{570, 640};

/// The finger's road through the potato chips game. Each step waits for its turn, and takes screenshots,
/// named "chips/<shots>_...", unless `shots` is empty.
struct Road {
    Playthrough& player;
    std::string shots = "";
    int potatoes = 3;

    /// From the hub through all seven scenes, and back to the hub.
    void Play();
    /// From the hub to the garden.
    void Enter();
    /// Presses Next, and waits for that scene.
    void Next(std::string_view scene);

    void Dig();
    void Hook();
    void Wash();
    void Dry();
    void Peel();
    void Cut();

    /// Plugs in and switches on, until the chips are frying.
    void StartFrying();
    void SwitchOffAt(float fryLevel);
    /// Until the plate has come for the fried chips.
    void AwaitPlate();
    void FillPlate();
    /// Either machine, until it has no more tasks.
    void RunMachine(const std::string& name);
    void StockShelves();
    /// Until a bag is on offer.
    void AwaitBag();
    /// Drags the first bag on offer onto that place of the shelves.
    void ShelveBag(int place, float seconds = 0.5f);

    /// Takes the hose or the blower to the potato, and keeps the finger down.
    void HoldToPotato(const std::string& tool);
    /// Unfolds the settings, and asks to go home.
    void AskForHome();
    void Shot(const std::string& name, float after = 0);
};

/// Where a potato is let go over the garden's basket.
Vec2 IntoTheBasket();
/// The path of the machine's button for a task.
std::string MachineButton(int task);

}  // namespace playhouse::chips
