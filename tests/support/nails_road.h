#pragma once

#include "tests/support/playthrough.h"

namespace playhouse::nails {

/// The finger's road through the nail salon. Each step waits for its turn, and takes screenshots, named
/// "nails/...", if `shots` is set. Items, skins and fingers count from 0.
struct Road {
    Playthrough& player;
    bool shots = false;

    /// From the hub through one whole hand, and back to the hub.
    void Play();
    /// From the hub to the hand scene.
    void Enter(int skin);

    /// Presses a tool's button, and waits for its popup to open.
    void Open(const std::string& tool);
    /// Opens a tool's popup and taps an item, or its lock.
    void Choose(const std::string& tool, int item);
    void OpenNail(int finger);
    /// Strokes across the nail between two heights on screen.
    void Paint(float from, float to);
    /// Polish, glitter, a pattern, a sticker and two decorations.
    void DecorateNail();
    void CloseNail();
    void CopyNail(int from, std::initializer_list<int> onto);
    /// Rings, a bracelet and a tattoo.
    void Adorn();
    void Admire();
    /// Presses a button that asks first, and says yes.
    void Confirm(const std::string& button, const std::string& dialog);
    /// From the hand or the final scene to the home scene.
    void GoHome();

    void Arrive(const std::string& scene);
    void Shot(const std::string& name, float after = 0);
};

/// The big nail's centre, in screen pixels.
inline constexpr Vec2 kNail{400, 830};

}  // namespace playhouse::nails
