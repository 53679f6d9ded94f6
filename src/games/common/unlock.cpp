/*
 * Either asks for a video or takes gems at once, never both in one call.
 */
#include "games/common/unlock.h"

#include "shell/bridge/bridge.h"
#include "shell/state/wallet.h"

namespace playhouse {

Payment UnlockByVideoOrGems(VideoOrder order) {
    if (GlobalValue::VideosOffered()) {
        Bridge::OfScene()->CallVideo(order);
        return Payment::VideoAsked;
    }
    // Reached only while no videos are offered.
    if (PayGems(kUnlockPrice)) return Payment::Paid;
    Bridge::OfScene()->CallShowToast("金币不足!");
    return Payment::TooFewGems;
}

}  // namespace playhouse
