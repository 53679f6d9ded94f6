#include "tests/support/seen_things.h"

namespace playhouse {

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
    constexpr float kMoved = 0.05f;
    constexpr Vec2 kAround{40, 40};
    const Rect around = Around(at, kAround);
    Settled(player, finger, around);
    for (int tried = 0; tried < kTries; ++tried) {
        const Pixels before = finger.Look();
        finger.Flick(at, at + by);
        player.Wait(ChildFinger::kGlanceSeconds);
        if (ShareChanged(before, finger.Look(), around) > kMoved) return;
    }
    throw std::runtime_error(fmt::format("The child flicked a thing {} times, and it stayed", kTries));
}

}  // namespace playhouse
