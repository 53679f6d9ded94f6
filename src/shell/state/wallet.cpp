#include "shell/state/wallet.h"

namespace playhouse {

bool PayGems(int price) {
    if (price > 0 && Gems.Get() < price) return false;
    Gems.Add(-price);
    return true;
}

void GemsLabel::OnAnimate() {
    object().Get<Text>()->text = std::to_string(Gems.Get());
}

}  // namespace playhouse
