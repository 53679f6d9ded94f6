#pragma once

#include "games/nails/paint_set_up.h"

namespace playhouse::nails {

/// Adds a bottle that fits a tile, and returns its liquid for tinting.
Node PolishBottle(Node tile);
/// Shows, above the finger, what the brush is dipped in.
void BottleInUse(Node canvas, const PaintSetUp& paints);
/// The brush, which follows a painting finger and swishes as it goes.
void Brush(Node canvas, const Pendravel& engine);
/// A hand that strokes a bare nail until the first press.
void StrokeHint(Node nail);

}  // namespace playhouse::nails
