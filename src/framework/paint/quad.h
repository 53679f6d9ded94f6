#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/render/pixels.h"

/// Four pixels at once, in the compiler's vector types: the bitmap brush is stamped many times a frame.
namespace playhouse::quad {

constexpr int kPixels = 4;

/// One pixel a lane, red in the lowest byte. Comparing gives a `Flags` lane of all ones for true.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Flags = std::int32_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little);

inline Quad Load(const Rgba* pixels, int count) {
    Quad quad{};
    std::memcpy(&quad, pixels, count * sizeof(Rgba));
    return quad;
}

inline void Save(Quad quad, Rgba* pixels, int count) {
    std::memcpy(static_cast<void*>(pixels), &quad, count * sizeof(Rgba));
}

inline std::uint32_t Lane(Rgba colour) {
    return std::bit_cast<std::uint32_t>(colour);
}

inline Rgba Colour(std::uint32_t lane) {
    return std::bit_cast<Rgba>(lane);
}

inline Quad AlphaOf(Quad pixels) {
    return pixels >> 24;
}

/// Black of any alpha but 0.
inline Flags IsBlack(Quad pixels) {
    return ((pixels << 8) == 0) & (pixels != 0);
}

/// Moves each channel toward the source's by `alpha` / 255 exactly, dropping the fraction.
inline Quad BlendByAlpha(Quad targets, Quad sources, Quad alpha) {
    using Words = std::uint16_t __attribute__((vector_size(16)));
    const auto weight = std::bit_cast<Words>(alpha | alpha << 16);
    const auto blend = [weight](Words from, Words to) {
        const Words sum = from * (255 - weight) + to * weight;
        return (sum + 1 + (sum >> 8)) >> 8;  // sum / 255
    };
    const auto from = std::bit_cast<Words>(targets);
    const auto to = std::bit_cast<Words>(sources);
    return std::bit_cast<Quad>(blend(from & 0xFF, to & 0xFF) | blend(from >> 8, to >> 8) << 8);
}

}  // namespace playhouse::quad
