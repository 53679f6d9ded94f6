#pragma once

#include "platform/platform.h"
#include "shell/bridge/hub_return.h"

namespace playhouse {

/// Marks a game as being played: an object that is kept across its scenes, and goes when the hub is back.
class GlobalVariables : public Component {
protected:
    void OnCreate() override { object().KeepAcrossScenes(); }
    void OnFrame() override {
        if (InHub()) object().Destroy();
    }
};

using TattooGlobalVariables = GlobalVariables;

}  // namespace playhouse
