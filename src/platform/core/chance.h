#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace playhouse {

/// Random numbers that follow from a seed, the same on every machine.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : state_(seed) {}

    /// Both ends can be drawn.
    int Int(int lowest, int highest);
    float Float(float lowest, float highest);
    Vec2 InCircle(float radius);

    /// Throws when there is nothing to pick.
    const auto& Pick(const auto& items) { return std::data(items)[Int(0, std::ssize(items) - 1)]; }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The chance that the rules draw from.
Chance& Random();

}  // namespace playhouse
