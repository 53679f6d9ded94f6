#pragma once

#include "tests/support/playthrough.h"

namespace playhouse::slushy {

/// The finger's road through the slushy game. Each step waits for its turn, and takes screenshots, named
/// "slushy/...", if `shots` is set. Items and flavours count from 1.
struct Road {
    Playthrough& player;
    bool shots = false;

    /// From the hub through one drink, with whatever refills it needs, and back to the hub.
    void Play();
    /// From the hub to the empty cup.
    void Enter();
    /// From any scene of a drink to the hub.
    void Leave();

    // "CupDecoration".
    void DecorateCup();
    void ChoosePattern(int pattern);
    void AddSticker(int sticker, Vec2 place);
    /// Leaves the paints open.
    void Paint(int color, Vec2 from, Vec2 to);

    // "SelectFlavor".
    void FillCup();
    /// Swipes until that container's handle can be pressed.
    void SlideTo(int flavor);
    void RefillIfEmpty(int flavor);
    void Pour(float seconds);

    // "SlushDecoration".
    void AddToppings();
    void PlaceStraw(int straw);

    /// "DrinkSlush": until the popup has opened.
    void Drink();

    void Next(const std::string& scene);
    void Shot(const std::string& name, float after = 0);
};

/// The middle container's handle, and the middle of the cup where it is decorated, in screen pixels.
inline constexpr Vec2 kHandle{400, 778};
inline constexpr Vec2 kCup{400, 566};

std::string HandleOf(int flavor);
/// A tile of the patterns' or the stickers' popup.
std::string TileOn(std::string_view popup, int item);
std::string ToppingTile(int item);
/// Where a finger takes that straw of the panel.
Vec2 StrawHead(int straw);

}  // namespace playhouse::slushy
