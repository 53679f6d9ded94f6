#pragma once

#include "platform/anim/clip.h"

namespace playhouse {

// Ready-made motions. Each is an ordinary clip, so it can be extended or laid into another:
//
//     balloon.Plays(Bob().With(Sway()));
//     popup.Animate().State("Open", PopIn().Event(kPopInSeconds, "MenuOpened"));
//     Clip arrival = SlideIn({0, -400}).On("Badge").With(PopIn(), kSlideSeconds);
//
// Places are offsets from where the scene put the object. Scales and angles are not: tell a motion the `size`
// or angle of an object that is laid out scaled or turned.

inline constexpr float kPopInSeconds = 0.35f;
inline constexpr float kPopOutSeconds = 0.25f;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kFadeSeconds = 0.3f;

// These loop, once in `seconds`, and begin at rest.
Clip Bob(float height = 12, float seconds = 2.4f);
Clip Sway(float degrees = 4, float seconds = 2.4f, float about = 0);
/// Swells by a share of its size.
Clip Pulse(float swell = 0.08f, float seconds = 1.2f, float size = 1);
Clip Spin(float seconds = 12, float degrees = -360);

// These play once.
Clip PopIn(float seconds = kPopInSeconds, float size = 1);
Clip PopOut(float seconds = kPopOutSeconds, float size = 1);
Clip SlideIn(Vec2 from, float seconds = kSlideSeconds);
Clip SlideOut(Vec2 to, float seconds = kSlideSeconds);
Clip FadeIn(float seconds = kFadeSeconds);
Clip FadeOut(float seconds = kFadeSeconds);
/// Says no, from side to side.
Clip Shake(float width = 14, float seconds = 0.4f);
/// Says yes: a squash and a stretch, like jelly.
Clip Squash(float seconds = 0.4f, float size = 1);

/// Waits at an offset: the state before a `SlideIn`.
Clip Parked(Vec2 offset);

}  // namespace playhouse
