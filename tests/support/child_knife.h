#pragma once

#include <functional>

#include "tests/support/child_finger.h"

namespace playhouse {

/// Cuts on the board that the slushy and chips games share, as a small child does: the first stroke is the
/// one the hand shows, and after it a flick of `stroke` from the knife's grip whenever the knife rests
/// raised again, until `done`. A knife that rests in the fruit has done its stroke, and the child waits to
/// see it cut. Before each stroke after the hand's, `beforeStroke` is told how many came before.
void CutAsAChild(ChildFinger& finger, Vec2 stroke, const std::function<bool()>& done,
                 const std::function<void(int)>& beforeStroke = {});

}  // namespace playhouse
