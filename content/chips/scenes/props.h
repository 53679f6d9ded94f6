#pragma once

#include "content/common/effects.h"
#include "content/common/furniture.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/palette.h"

namespace playhouse::chips {

// What several scenes of the chips game are furnished with.

/// Where a dragged thing's centre may go: on the screen, and no higher than `top` pixels.
Rect DragBounds(float top);

/// Something to pick up: a touch area whose child "Picture" wobbles under a finger.
Node Grabbable(Node parent, std::string name, Sprite sprite, Vec2 reach, Clip idle = Clip());

/// Stars and a chime, for `Actions`.
std::function<void()> Sparkling(Node at, float speed = 420);

/// A hidden holder of the Next button, which throws confetti when it is shown.
Node Finale(const Stage& stage);

/// A prize rosette with a smiling star, bobbing in a soft light among twinkles: the crown of an ending, for
/// the empty wall above it. Hidden until its parent is shown; it pops in `delay` seconds later.
Node Rosette(Node parent, float delay);

/// The frames of the potatoes' faces.
enum class PotatoMood { kSmile, kGiggle, kWow, kSleepy };

/// A face on a potato or a chip, 8 pixels below its centre. It follows the mood, and blinks while it smiles.
void Face(Node potato, std::function<PotatoMood()> mood);

inline constexpr int kBasketRow = 3;

/// The places of the six potatoes in a basket, from its front's centre: the front row, then the back row.
/// The basket is laid out around them, back to front.
std::vector<Node> BasketWithPlaces(Node basket);

}  // namespace playhouse::chips
