#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The boot screen: gives the host three seconds to say which hub it wants, and opens it.
class TurnUItype : public Component {
protected:
    void OnStart() override;

private:
    static void TurnLoding();
};

}  // namespace playhouse
