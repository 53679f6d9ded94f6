#pragma once

#include "games/tattoo/progress_bar.h"

namespace playhouse::tattoo {

/// Beside the model in the check-up.
inline constexpr Vec2 kLeftEdge{-350, 60};
/// In the salon, a little smaller, between the little finger of a hand and the arm that comes in below a
/// forearm.
inline constexpr Vec2 kRightEdgeLow{352, -150};
inline constexpr float kSmaller = 0.9f;

/// "ProgressBar", standing at that place on the screen.
ProgressBar& UprightBar(Node parent, Vec2 at = kLeftEdge, float scale = 1);

}  // namespace playhouse::tattoo
