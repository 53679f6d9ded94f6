#pragma once

#include "tests/support/child_finger.h"

namespace playhouse {

// What a child sees come on the screen and go about it, for a game that puts things where a child then moves
// them: decorations, stickers and tattoos.

/// Where the largest thing lies that is new inside `area` since each of the earlier pictures, if it is no
/// smaller than `smallest` across: a thing that came, with the frame that handles it, and not the traces of a
/// frame that left what was under it as it had been.
std::optional<Vec2> WhatCame(const Pixels& now, std::initializer_list<const Pixels*> earlier, Rect area,
                             float smallest);

/// The screen once an area of it has stood still for a glance: what came there has settled.
Pixels Settled(Player& player, ChildFinger& finger, Rect area);

/// Flicks the thing seen at `at` by `by`, once it has settled, until it sees the thing gone some way along
/// the flick: it knows the thing again by the look of its middle. A game may take no touch for a moment after
/// it put something down, and a thing pulled along behind the finger stops where the finger lifts; the child
/// flicks again from where it sees the thing, and slower.
void FlickUntilItMoves(Player& player, ChildFinger& finger, Vec2 at, Vec2 by);

}  // namespace playhouse
