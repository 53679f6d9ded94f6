#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/render/texture.h"

namespace playhouse {

// The pictures that the salon makes of a stencil, which is a light shape with dark lines, on nothing.

inline constexpr int kStencilSide = 256;
/// The share of its alpha that a stencil keeps until it is traced.
inline constexpr float kFaintness = 0.4f;

/// A pixel's column and row.
using PixelPlace = glm::ivec2;

/// The faint copy, which is rubbed on and traced.
TextureRef GenerateStencilTexture2D(const Pixels& stencil);
/// White where ink may go, and black elsewhere.
TextureRef GenerateMaskTexture2D(const Pixels& stencil);
/// The first pixel that is white in the mask, from which the area to colour is found.
std::optional<PixelPlace> SeedOf(const Pixels& stencil);
/// The lines alone, to lie over the ink.
TextureRef GenerateStencil_BlackDetailsOverlayTexture2D(const Pixels& stencil);
/// What the ink is put on: the stencil with weaker lines, since the overlay draws them again.
Pixels WithWeakLines(const Pixels& stencil);

/// B laid over A, in A's shape. Nothing when they differ in size.
TextureRef CombineImages(const Pixels& texA, const Pixels& texB);

/// Whether the laser has yet to pass over that pixel.
constexpr bool IsInked(Rgba pixel) {
    return pixel.r > 15;
}
/// A few specks may stay.
bool IsErased(const Pixels& tattoo);

}  // namespace playhouse
