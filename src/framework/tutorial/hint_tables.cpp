/*
 * Holds the hint tables of two games and hands each to its tutorial. `PointerTutorial::RowFor`
 * searches a table by active scene and phase and takes the first match, so a pair should appear
 * once. A pair without a row shows no hint.
 */
#include "framework/tutorial/pointer_tutorial.h"

namespace playhouse {
namespace {

constexpr auto kTap = PointerTutorial::Kind::TapOnPosition;
constexpr auto kMove = PointerTutorial::Kind::MoveToPosition;

// clang-format off
constexpr PointerTutorial::Hint kSlushyHints[] = {
    // scene        phase  kind  marker delay
    {"CupDecoration",   0, kTap,  0, 1},
    {"CutFruit",        0, kMove, 0, 0},
    {"DrinkSlush",      0, kTap,  0, 0},
    {"MakeIce",         0, kTap,  0, 1, "111111111"},
    {"MakeIce",         1, kMove, 1, 1, "22222222222"},
    {"MakeIce",         2, kMove, 2, 1, "3333333333"},
    {"MixSlush",        0, kMove, 0, 0},
    {"MixSlush",        1, kMove, 1, 0},
    // The pour handle is hard to find, so a hand points to it when the strip stops.
    {"SelectFlavor",    0, kTap,  0, 1},
    {"SlushDecoration", 0, kTap,  0, 0},
    {"SlushDecoration", 1, kTap,  1, 0},
    {"SlushDecoration", 2, kMove, 2, 0},
};

// Phase and marker are separate numbers: phases 1 and 2 of "FryChips" both tap at marker 1, and
// phase 3 slides from marker 2. The delay is in seconds and applies to the first showing only;
// repeats come without it.
constexpr PointerTutorial::Hint kChipsHints[] = {
    {"ShelvesScene",    0, kMove, 0, 0},
    {"PeelPotato",      0, kMove, 0, 0},
    {"PeelPotato",      1, kMove, 1, 0},
    {"PeelPotato",      2, kMove, 2, 0},
    {"PackingMachine",  0, kTap,  0, 3},
    {"PackingMachine",  1, kTap,  0, 8},
    {"AddSpices",       0, kTap,  0, 3},
    {"AddSpices",       1, kTap,  0, 8},
    {"CutPotato",       0, kMove, 0, 0},
    {"FryChips",        0, kTap,  0, 1},
    {"FryChips",        1, kTap,  1, 1},
    {"FryChips",        2, kTap,  1, 0},
    {"FryChips",        3, kMove, 2, 3},
    {"FryChips",        4, kMove, 3, 2},
    {"Garden",          0, kMove, 0, 2},
};
// clang-format on

}  // namespace

// The base class keeps only a span, so the table must outlive the tutorial, as a namespace
// constant does.
Tutorial1::Tutorial1() : GameTutorial(kSlushyHints) {}

Tutorial_to::Tutorial_to() : GameTutorial(kChipsHints) {}

}  // namespace playhouse
