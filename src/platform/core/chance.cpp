/*
 * Draws every number from one 64-bit state that each draw moves on, so the same calls in the same
 * order repeat the same results.
 */
#include "platform/core/chance.h"

#include <stdexcept>

namespace playhouse {

// SplitMix64: small, fast, and good from any seed.
std::uint64_t Chance::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Chance::Int(int lowest, int highest) {
    if (highest < lowest) throw std::invalid_argument("Nothing to draw from");
    // Widened to 64 bits, since the full range of int has 2^32 choices.
    const std::uint64_t choices = std::int64_t{highest} - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % choices));
}

float Chance::Float(float lowest, float highest) {
    // A float holds each of these steps exactly, so the fraction stays below 1.
    constexpr int kSteps = 1 << 24;
    return Lerp(lowest, highest, static_cast<float>(Next() % kSteps) / kSteps);
}

Vec2 Chance::InCircle(float radius) {
    const Vec2 direction = Direction(Float(0, 360));
    // The root spreads points evenly over the area: a quarter of them fall within half the radius.
    return direction * radius * std::sqrt(Float(0, 1));
}

}  // namespace playhouse
