#pragma once

#include <array>

namespace playhouse {

inline constexpr int kStencilCount = 32;

/// How one stencil lies on the skin.
struct ScaleRotPosOftset {
    float x = 1, y = 1;                  ///< Its scale.
    int RotZ = 0;                        ///< Degrees.
    int posOffsetX = 0, posOffsetY = 0;  ///< Pixels from the middle of the place.
    bool izduzena = true;                ///< It keeps its proportions on a place that is stretched.
};

/// In the order of the stencil menu.
// clang-format off
inline constexpr std::array<ScaleRotPosOftset, kStencilCount> StencilSRP{{
    {1.05f, 1.7f,   10,   0,  0, false},
    {1.45f, 1.45f, 340,   0, 20, true},
    {1,     1.6f,   18,   0,  0, false},
    {1.35f, 1.35f, 342,   0,  0, true},
    {1.3f,  1.3f,   65,   0,  0, false},
    {1.2f,  1.2f,  335, -12, 70, false},
    {1,     1,       0,   0,  0, false},
    {1.3f,  1.3f,  335,   0,  0, true},
    {1.5f,  1.5f,  335,   0,  0, true},
    {1,     1,     347, -10,  0, false},
    {1.05f, 1.2f,    0,  -8,  0, false},
    {1.2f,  1.2f,   30,  -8,  0, false},
    {1,     1,      30,   0,  0, false},
    {1.45f, 1.45f,  20,   0,  0, false},
    {1.1f,  1.2f,   20,   0,  0, false},
    {1.3f,  1.3f,   65,   0,  0, true},
    {1.3f,  1.3f,  340,   0,  0, true},
    {1,     1,     340,   0,  0, false},
    {0.9f,  0.9f,  340,   0,  0, true},
    {1,     1,     345,   0,  0, false},
    {1.15f, 1.15f,  68,   0,  0, true},
    {1,     1,      18,   0,  0, false},
    {1.4f,  1.4f,  338,   0,  0, true},
    {1.2f,  1.2f,    0, -20,  0, true},
    {1,     1,       0,   0,  0, false},
    {1.3f,  1.3f,   65,   0,  6, true},
    {1.5f,  1.5f,  340,  -5, 25, true},
    {0.9f,  0.9f,   65, -10,  0, false},
    {1.4f,  1.4f,  340,   9,  0, true},
    {1.15f, 1.15f,   0,  -5,  0, false},
    {1.3f,  1.3f,  348,  10, 10, true},
    {1.2f,  1.2f,   20,   5,  0, true},
}};
// clang-format on

/// The salon has a slot for each place of a woman and of a man.
inline constexpr int kSlotCount = 8;

/// The place is counted from 0.
constexpr int SlotOf(bool man, int place) {
    constexpr std::array kWomen{0, 5, 1, 4};
    constexpr std::array kMen{2, 7, 3, 6};
    return (man ? kMen : kWomen).at(place);
}

}  // namespace playhouse
