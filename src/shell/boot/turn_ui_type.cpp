/*
 * Asks the host for the UI type, then after the delay reads whatever is stored; a type without a
 * hub loads nothing.
 */
#include "shell/boot/turn_ui_type.h"

#include "shell/bridge/hub_return.h"
#include "shell/bridge/service.h"

namespace playhouse {

void TurnUItype::OnStart() {
    constexpr float kBootSeconds = 3;
    Service::OfScene()->CallUIType();
    CallAfter("TurnLoding", kBootSeconds, TurnLoding);
}

void TurnUItype::TurnLoding() {
    if (const auto hub = HubOfUIType()) Scenes().Load(*hub);
}

}  // namespace playhouse
