/*
 * Moves objects for routines: each flight reads its start as it begins and blends towards a fixed
 * end, while Trail takes a single step and keeps no state between frames.
 */
#include "games/common/flights.h"

namespace playhouse {

Routine ArcMove(Ref<Object> object, Vec2 to, Vec2 arc, Wait pace) {
    const Vec2 from = object->position();
    // The factor t * (1 - t) is 0 at both ends and 0.25 halfway, so kHighArc lifts the middle by
    // 1.25 units.
    const auto fly = [&](float t) { object->SetPosition(Lerp(from, to, t) + t * (1 - t) * arc); };
    co_await Over(1, fly, pace);
}

Routine Glide(Ref<Object> object, Vec2 to, float seconds, Wait pace) {
    const Vec2 from = object->position();
    const auto glide = [&](float t) { object->SetPosition(Lerp(from, to, t)); };
    co_await Over(seconds, glide, pace);
}

Routine GlideAndScale(Ref<Object> object, Vec2 to, Vec2 scale, float seconds, Wait pace) {
    const Vec2 from = object->position();
    const Vec2 fromScale = object->scale;
    const auto glide = [&](float t) {
        object->SetPosition(Lerp(from, to, t));
        object->scale = Lerp(fromScale, scale, t);
    };
    co_await Over(seconds, glide, pace);
}

void Trail(Object& object, Vec2 goal, float eagerness) {
    // With eagerness 10 and a frame of 0.02 seconds, a fifth of the remaining way is covered.
    object.SetPosition(Lerp(object.position(), goal, eagerness * Time().delta()));
}

}  // namespace playhouse
