#pragma once

#include "tests/support/playthrough.h"

namespace playhouse::slushy {

// The finger's road through the refill of an empty flavour container. Each step waits for its turn, and
// takes screenshots, named "slushy/...", if `shots` is set.

struct RefillRoad {
    Playthrough& player;
    bool shots = false;

    /// From the tap on the container until the slush is mixed; "SelectFlavor" follows by itself.
    void Play(int mold = 1);

    // "MakeIce". Molds and cells count from 1.
    void MakeIce(int mold = 1);
    void ChooseMold(int mold);
    /// Every cell, until the freezer is on its way.
    void FillMold();
    void FillCell(int cell);
    void FreezeMold();

    /// "CutFruit", until its curtain begins to close. Returns the number of strokes that it took.
    int CutFruit();

    // "MixSlush". The dishes are "FruitDish" and "IceDish".
    void MixSlush();
    void TipDish(const std::string& dish);
    void TurnHandle(float seconds);

private:
    void Shot(const std::string& name, float after = 0);
};

}  // namespace playhouse::slushy
