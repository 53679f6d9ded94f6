/*
 * Makes short clips, each from a few keys on one channel: shift, turn, scale, stretch or fade. The
 * looping ones end on the value they began with, so the restart shows no jump; Spin achieves this
 * only if `degrees` is a whole number of turns. Wave supplies the keys for Bob and Sway.
 */
#include "content/common/motions.h"

namespace playhouse {
namespace {

/// To one side, to the other and back, passing the middle at full speed.
template <typename T>
Keys<T> Wave(T middle, T reach, float seconds) {
    // Easing out towards each extreme and in on the way back makes the motion slowest there. Bob's
    // defaults reach 12 at 0.6 s, 0 at 1.2 s, -12 at 1.8 s and 0 at 2.4 s.
    return {{0, middle},
            {seconds * 0.25f, middle + reach, Ease::Out},
            {seconds * 0.5f, middle, Ease::In},
            {seconds * 0.75f, middle - reach, Ease::Out},
            {seconds, middle, Ease::In}};
}

}  // namespace

Clip Bob(float height, float seconds) {
    return Clip(seconds).Loop().Shift(Wave<Vec2>({0, 0}, {0, height}, seconds));
}

Clip Sway(float degrees, float seconds, float about) {
    return Clip(seconds).Loop().Turn(Wave(about, degrees, seconds));
}

Clip Pulse(float swell, float seconds, float size) {
    // The swell multiplies the size: 0.08 on a size of 0.5 peaks at 0.54 halfway through.
    return Clip(seconds).Loop().Scale({{0, size}, {seconds / 2, size * (1 + swell)}, {seconds, size}});
}

Clip Spin(float seconds, float degrees) {
    return Clip(seconds).Loop().Turn({{0, 0}, {seconds, degrees, Ease::Linear}});
}

Clip PopIn(float seconds, float size) {
    return Clip(seconds).Scale({{0, 0}, {seconds, size, Ease::OutBack}});
}

Clip PopOut(float seconds, float size) {
    return Clip(seconds).Scale({{0, size}, {seconds, 0, Ease::InBack}});
}

Clip SlideIn(Vec2 from, float seconds) {
    return Clip(seconds).Shift({{0, from}, {seconds, {0, 0}, Ease::OutBack}});
}

Clip SlideOut(Vec2 to, float seconds) {
    return Clip(seconds).Shift({{0, {0, 0}}, {seconds, to, Ease::InBack}});
}

Clip FadeIn(float seconds) {
    return Clip(seconds).Fade({{0, 0}, {seconds, 1}});
}

Clip FadeOut(float seconds) {
    return Clip(seconds).Fade({{0, 1}, {seconds, 0}});
}

Clip Shake(float width, float seconds) {
    // The swings die away: a width of 14 goes to -14, 14, -8.4 and 4.2 before it rests at 0.
    return Clip(seconds).Shift({{0, {0, 0}},
                                {seconds * 0.15f, {-width, 0}},
                                {seconds * 0.4f, {width, 0}},
                                {seconds * 0.62f, {-width * 0.6f, 0}},
                                {seconds * 0.82f, {width * 0.3f, 0}},
                                {seconds, {0, 0}}});
}

Clip Squash(float seconds, float size) {
    // Width and height change in opposite directions, so the area stays nearly constant: 1.14 by
    // 0.86 is about 0.98.
    return Clip(seconds).Stretch({{0, Vec2{size}},
                                  {seconds * 0.25f, Vec2{1.14f, 0.86f} * size, Ease::Out},
                                  {seconds * 0.6f, Vec2{0.94f, 1.08f} * size},
                                  {seconds, Vec2{size}}});
}

Clip Parked(Vec2 offset) {
    // A single key holds the offset for as long as the state lasts.
    return Clip().Shift({{0, offset}});
}

}  // namespace playhouse
