#pragma once

#include "platform/platform.h"
#include "shell/state/global_value.h"

namespace playhouse {

/// The gem wallet. The stored amount is the only copy, so no reward or payment can overwrite another.
inline constexpr StoredInt Gems{"Gems"};

/// Takes the price from the wallet, if it is there.
bool PayGems(int price);

/// Keeps its object's text showing the wallet.
class GemsLabel : public Component {
protected:
    void OnAnimate() override;
};

}  // namespace playhouse
