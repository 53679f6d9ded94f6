#pragma once

#include "platform/platform.h"

namespace playhouse {

// Ways of getting from here to there, in world units, for a routine to await:
//
//     co_await ArcMove(freezer, FreezerEndPosition->position());

/// A flight rises above the straight line by a quarter of its arc.
inline constexpr Vec2 kHighArc{0, 5};
inline constexpr Vec2 kLowArc{0, 2};

/// Tosses an object along a parabola, in one second.
Routine ArcMove(Ref<Object> object, Vec2 to, Vec2 arc = kHighArc, Wait pace = NextFrame());

/// In a straight line, at an even speed.
Routine Glide(Ref<Object> object, Vec2 to, float seconds, Wait pace = NextFrame());
/// The same, growing or shrinking on the way.
Routine GlideAndScale(Ref<Object> object, Vec2 to, Vec2 scale, float seconds, Wait pace = NextFrame());

/// One frame of trailing after a goal that may move. The higher the eagerness, the closer it keeps.
void Trail(Object& object, Vec2 goal, float eagerness);

}  // namespace playhouse
