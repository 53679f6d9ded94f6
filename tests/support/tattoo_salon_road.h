#pragma once

#include "games/tattoo/tattoo_salon_gameplay.h"
#include "tests/support/playthrough.h"

namespace playhouse::tattoo {

/// The finger's road through "TattooSalon". Each step waits for its turn, and takes screenshots, named
/// "tattoo/<shots>_...", unless `shots` is empty. Stencils and inks count from 1.
struct SalonRoad {
    Playthrough& player;
    std::string shots = "";

    /// From the arriving salon to "TattooPicture".
    void WholeTattoo(int stencil = 1, int ink = 2);
    /// From the arriving salon to the inks.
    void Outline(int stencil = 1);
    /// From the inks to bare skin. Next then leads to "Select Place".
    void Erase();

    /// Scrolls to the tile, and taps it.
    void TapStencil(int stencil);
    void TapInk(int ink);
    void Rub();
    void Peel();
    void Trace();
    void Wipe();
    /// All over, with the ink that is in the machine.
    void Colour();

    /// Takes the machine, and returns how far the finger is from its tip.
    Vec2 TakeMachine();
    /// Takes the machine along some of the stencil's eight rows, counted from the top, and lets go.
    void Sweep(int firstRow, int endRow);
    /// Goes over what is left to trace or laser in dabs so short that none of the machine's checks falls
    /// within one.
    void Dab();

    void Soak();
    void Laser();
    void Foam();
    void Polish();

    void Await(SalonPhase phase);
    void Shot(const std::string& name, float after = 0);
};

TattooSalonGameplay& SalonRules();

}  // namespace playhouse::tattoo
