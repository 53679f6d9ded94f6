#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace playhouse {

using Vec2 = glm::vec2;

/// The screen in logical pixels, which are also canvas units. The origin is bottom-left and y points up.
inline constexpr Vec2 kScreenSize{800, 1400};
inline constexpr float kScreenDpi = 160;
/// The world's origin is the screen's centre: x runs to ±2.86 and y to ±5.
inline constexpr float kPixelsPerUnit = 140;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// From `a` at t = 0 to `b` at t = 1, and never beyond them.
template <typename T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : a + (b - a) * Clamp01(t);
}

constexpr float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

inline float Length(Vec2 v) {
    return glm::length(v);
}

inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

inline Vec2 ClampLength(Vec2 v, float limit) {
    return Length(v) > limit ? v * (limit / Length(v)) : v;
}

/// Angles are degrees, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// Maps the points of one space into another: where its axes and its origin land.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 operator*(Vec2 point) const { return Turn(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Turn(inner.x), Turn(inner.y), *this * inner.origin};
    }

    bool operator==(const Affine&) const = default;

    /// The area that a unit square gets: 0 when scaled to nothing, negative when mirrored.
    float determinant() const { return x.x * y.y - x.y * y.x; }

    /// A space scaled to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const {
        const float factor = determinant() == 0 ? 0 : 1 / determinant();
        Affine inverse{Vec2{y.y, -x.y} * factor, Vec2{-y.x, x.x} * factor};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }
};

}  // namespace playhouse
