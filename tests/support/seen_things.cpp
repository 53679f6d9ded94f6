#include "tests/support/seen_things.h"

namespace playhouse {
namespace {

/// A thing as the child keeps it in mind to know it again: a square about its middle, small enough to lie
/// inside the smallest thing that it flicks.
constexpr float kMiddleReach = 16;
/// Two pixels this close in every channel look the same.
constexpr int kSameLook = 30;

bool LookAlike(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= kSameLook && std::abs(a.g - b.g) <= kSameLook &&
           std::abs(a.b - b.b) <= kSameLook && std::abs(a.a - b.a) <= kSameLook;
}

/// The share of the middle of the thing seen in `then` at `was` that `now` shows alike about `at`.
float AlikeAt(const Pixels& then, Vec2 was, const Pixels& now, Vec2 at) {
    int alike = 0, places = 0;
    for (float dy = -kMiddleReach; dy < kMiddleReach; ++dy) {
        for (float dx = -kMiddleReach; dx < kMiddleReach; ++dx) {
            const Vec2 p = was + Vec2{dx, dy}, q = at + Vec2{dx, dy};
            ++places;
            alike += then.Contains(p.x, p.y) && now.Contains(q.x, q.y) &&
                     LookAlike(then.At(p.x, p.y), now.At(q.x, q.y));
        }
    }
    return static_cast<float>(alike) / places;
}

/// Where the child sees a thing, and how much like itself it looks there.
struct Sighting {
    Vec2 at;
    float alike = 0;
};

/// Where `now` shows most like the thing seen in `then` at `was`, within `area`: the child runs its eye over
/// it, and looks closer where it saw the thing best.
Sighting Sought(const Pixels& then, Vec2 was, const Pixels& now, Rect area) {
    constexpr int kGlance = 4;
    const auto best = [&](Rect within, int step) {
        Sighting found{was};
        for (float y = within.min.y; y <= within.max.y; y += step) {
            for (float x = within.min.x; x <= within.max.x; x += step) {
                if (const float alike = AlikeAt(then, was, now, {x, y}); alike > found.alike)
                    found = {{x, y}, alike};
            }
        }
        return found;
    };
    return best(Around(best(area, kGlance).at, Vec2(kGlance)), 1);
}

}  // namespace

std::optional<Vec2> WhatCame(const Pixels& now, std::initializer_list<const Pixels*> earlier, Rect area,
                             float smallest) {
    constexpr int kStep = 4;
    Pixels came = NewSince(now, earlier);
    for (int y = 0; y < came.height(); ++y) {
        for (int x = 0; x < came.width(); ++x) {
            if (!area.Contains(Vec2(x, y))) came.At(x, y) = {};
        }
    }
    const Rect thing = LargestPatch(came, New(), kStep);
    if (std::min(thing.size().x, thing.size().y) < smallest) return {};
    return thing.centre();
}

Pixels Settled(Player& player, ChildFinger& finger, Rect area) {
    constexpr float kStill = 0.002f;
    Pixels before = finger.Look();
    for (;;) {
        finger.CheckTime();
        player.Wait(ChildFinger::kGlanceSeconds);
        Pixels now = finger.Look();
        if (ShareChanged(before, now, area) < kStill) return now;
        before = std::move(now);
    }
}

void FlickUntilItMoves(Player& player, ChildFinger& finger, Vec2 at, Vec2 by) {
    constexpr int kTries = 4;
    // It has gone the flick's way when it is seen there clearly better than where it was, this far along the
    // flick: a thing stopped short by a wall has still been moved.
    constexpr float kFarEnough = 40, kBetterSeen = 0.2f;
    constexpr float kBeyond = 40;
    constexpr Vec2 kAround{40, 40};
    const Vec2 from = at, to = at + by;
    const Rect way{glm::min(from, to) - Vec2(kBeyond), glm::max(from, to) + Vec2(kBeyond)};
    Vec2 went{0};
    Settled(player, finger, Around(at, kAround));
    // A flick that left the thing behind the finger the child makes again from where it sees it, and slower.
    float seconds = ChildFinger::kFlickSeconds;
    for (int tried = 0; tried < kTries; ++tried, seconds *= 2) {
        const Pixels before = finger.Look();
        finger.Flick(at, to, seconds);
        player.Wait(ChildFinger::kGlanceSeconds);
        const Pixels after = finger.Look();
        const Sighting seen = Sought(before, at, after, way);
        const float left = AlikeAt(before, at, after, at);
        if (seen.alike < left + kBetterSeen) continue;
        went = seen.at - from;
        if (glm::dot(went, glm::normalize(by)) >= kFarEnough) return;
        at = seen.at;
    }
    throw std::runtime_error(
        fmt::format("The child flicked a thing {} times by ({}, {}), and saw it go no more than ({}, {})",
                    kTries, by.x, by.y, went.x, went.y));
}

}  // namespace playhouse
