#pragma once

#include "shell/bridge/orders.h"

namespace playhouse {

inline constexpr int kUnlockPrice = 50;

enum class Payment {
    VideoAsked,  ///< The unlock comes with the host's answer, if it comes.
    Paid,        ///< The caller unlocks the item now.
    TooFewGems,  ///< A toast has said so.
};

/// Asks the scene's bridge for that video where videos are offered, and otherwise takes the price in gems.
Payment UnlockByVideoOrGems(VideoOrder order);

}  // namespace playhouse
