#pragma once

#include <cstdint>

namespace playhouse {

/// Channels run from 0 to 1, with straight alpha. White is the tint that changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An opaque colour as the drawings write it: Rgb(0xF0457E).
constexpr Color Rgb(std::uint32_t hex) {
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, 1};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClearWhite{1, 1, 1, 0};

}  // namespace playhouse
