#include "shell/state/wallet.h"

namespace playhouse {

bool PayGems(int price) {
    // Nothing is free to a wallet below zero, which only a spoiled store can give.
    if (Gems.Get() < price) return false;
    Gems.Add(-price);
    return true;
}

void GemsLabel::OnAnimate() {
    object().Get<Text>()->text = std::to_string(Gems.Get());
}

}  // namespace playhouse
