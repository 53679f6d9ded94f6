#pragma once

#include "platform/core/color.h"

namespace playhouse {

// The colours of the drawings. Outlines, text and shadows are plum, never black or grey.
inline constexpr Color kPlum = Rgb(0x5B2A63);
inline constexpr Color kBerry = Rgb(0xF0457E);
inline constexpr Color kBubblegum = Rgb(0xFF8FBE);
inline constexpr Color kBlush = Rgb(0xFFD6E6);
inline constexpr Color kCream = Rgb(0xFFF6E3);
inline constexpr Color kTangerine = Rgb(0xFF9838);
inline constexpr Color kSunshine = Rgb(0xFFD445);
inline constexpr Color kCaramel = Rgb(0xE8A468);
inline constexpr Color kLime = Rgb(0x6BD133);
inline constexpr Color kMint = Rgb(0x6FE0C8);
inline constexpr Color kLagoon = Rgb(0x22B5C9);
inline constexpr Color kSky = Rgb(0x5CC2FF);
inline constexpr Color kGrape = Rgb(0x9A66EE);
inline constexpr Color kLilac = Rgb(0xD9C4FF);

/// Laid over whatever is behind a popup. It is violet, because plum turns grey over green.
inline constexpr Color kDim = Rgb(0x4A1A86).WithAlpha(0.72f);

}  // namespace playhouse
