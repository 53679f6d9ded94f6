#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/message.h"

namespace playhouse {

/// The publisher's side of the app: it shows videos, dialogs and toasts, and knows a few settings. It never
/// returns a result; it answers later, through `App::Answer`.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void Call(std::string_view method, const std::vector<Argument>& arguments = {}) = 0;
    /// In the device's browser or store. An empty address opens nothing.
    virtual void OpenAddress(std::string_view address) = 0;

    /// Before each frame, for a host that has work of its own.
    virtual void BeginFrame() {}
};

HostActivity& Host();

}  // namespace playhouse
