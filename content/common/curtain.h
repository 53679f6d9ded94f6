#pragma once

#include "platform/platform.h"

namespace playhouse {

inline constexpr float kCurtainSeconds = 0.9f;

/// Hangs a theatre curtain on a screen-sized object. As laid out it is shut, and takes all taps.
Node HangCurtain(Node holder);

// The curtain's motions.
Clip CurtainOpen();
Clip CurtainClosing();
Clip CurtainShut();
Clip CurtainOpening();

/// Hangs a curtain that a transition can work: it begins open and follows the bool "bClose". With `reports`,
/// its object must answer the two events of its motions.
Node TransitionCurtain(Node holder, bool reports);

}  // namespace playhouse
