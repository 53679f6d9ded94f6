#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/pixels.h"

/// What is left of a candy: a small picture of the whole screen, whose alpha lets the candy through.
namespace playhouse::EatingMask {

inline constexpr int kWidth = 400;
/// Mask pixels to a screen pixel.
inline constexpr float screenScale = kWidth / kScreenSize.x;
inline constexpr int kBiteSide = 128;
/// A pixel above this is candy.
inline constexpr int alphaLimit = 50;

/// The mask of a full-screen picture, none of it eaten.
Pixels AlphaScale(const Pixels& picture);

/// Where the bite's blue is dark the candy goes, and where it is middling the candy is left thin.
void Bite(Pixels& mask, Vec2 screenPoint, const Pixels& bite);

int CountCandy(const Pixels& mask);
/// The screen point of the highest bit of candy.
std::optional<Vec2> HighestCrumb(const Pixels& mask);

}  // namespace playhouse::EatingMask
