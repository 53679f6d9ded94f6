#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Lays its object's children out in one column, from the top, or one row, from the right, all as long as the
/// first, and sizes the object to hold them.
class DynamicContentSize : public Component {
public:
    bool isVertical = true;
    float itemSpacing = 10;

    /// At the end of this frame, so that children added in it are counted.
    void SetSizeAndChildern() { StartRoutine(WaitAndDoWork()); }

private:
    Routine WaitAndDoWork();
};

using DynamicContentSize_Girl = DynamicContentSize;
using DynamicContentSize_to = DynamicContentSize;
using FingerDynamicContentSize = DynamicContentSize;

}  // namespace playhouse
