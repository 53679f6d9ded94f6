#pragma once

#include "platform/ui/pointer_router.h"

namespace playhouse {

/// How far, in centimetres, a tap may slip before it becomes a drag. It holds until the scene is left.
inline void SetDragThreshold(float dragThresholdCM) {
    constexpr float inchToCm = 2.54f;
    Pointers().dragThreshold = static_cast<int>(dragThresholdCM * kScreenDpi / inchToCm);
}

}  // namespace playhouse
