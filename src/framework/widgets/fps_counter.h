#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Shows the frame rate in its object's text: red when it is bad, yellow when it is poor.
class FPS_Counter : public Component {
public:
    float updateInterval = 0.5f;

protected:
    void OnStart() override { timeleft = updateInterval; }
    void OnFrame() override;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

using FingerFPS_Counter = FPS_Counter;

}  // namespace playhouse
