#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/pixels.h"

/// What is left of a candy: a small copy of its photograph, whose alpha lets the candy through. Points are
/// in screen pixels from the photograph's corner.
namespace playhouse::EatingMask {

/// Mask pixels to a screen pixel.
inline constexpr float screenScale = 0.5f;
inline constexpr int kBiteSide = 128;
/// A pixel above this is candy.
inline constexpr int alphaLimit = 50;

/// The mask of a picture whose sides are even, none of it eaten.
Pixels AlphaScale(const Pixels& picture);

/// Where the bite's blue is dark the candy goes, and where it is middling the candy is left thin.
void Bite(Pixels& mask, Vec2 point, const Pixels& bite);

/// Candy that can be seen: a pixel of it with candy on every side, so that specks between bites count for
/// nothing.
int CountCandy(const Pixels& mask);
/// The point of the highest bit of candy that can be seen.
std::optional<Vec2> HighestCrumb(const Pixels& mask);

}  // namespace playhouse::EatingMask
