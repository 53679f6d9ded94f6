#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Passes the events of an instrument's animations on to the instrument, which is on the parent, and runs the
/// thermometer's display.
class InstrumentEvents : public Component {
public:
    InstrumentEvents();

    Ref<Text> reading;  ///< The thermometer's.

private:
    Routine ThermometerIndicator();
};

}  // namespace playhouse
