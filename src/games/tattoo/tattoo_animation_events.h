#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Passes the events of a tool's animations on to the tool, which is on the parent: an instrument of the
/// check-up or a tool of the salon. It also runs the thermometer's display.
class TattooAnimationEvents : public Component {
public:
    TattooAnimationEvents();

    Ref<Text> reading;  ///< The thermometer's.

private:
    Routine ThermometerIndicator();
};

}  // namespace playhouse
