#pragma once

#include "framework/game/ads_managers.h"
#include "games/nails/lock_string.h"

namespace playhouse {

/// The lock over an item's button, which lies at popup/AnimationHolder/Body/Content/button/Lock.
class FigerLockButton : public Component {
public:
    /// Shows the lock of each button of a list whose item is locked, if locks are `offered` at all.
    static void ShowLocks(const Object& content, const LockString& list, bool offered = true);

    void UnlockItem();
    bool Guards(const LockString& list) const { return list_.key == list.key; }

private:
    void StartUnlockForVideo();

    LockString list_;
};

class FigerAdsManager : public GameAdsManager {
public:
    /// Opens the lock that was tapped last and, if its list is still showing, presses its button.
    void VideoRewarded();

    /// The bridge's answer to this game's video. False when the game is not being played.
    static bool VideoWatched();
};

}  // namespace playhouse
