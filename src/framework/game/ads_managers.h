#pragma once

#include "platform/platform.h"

namespace playhouse {

/// A game's ad manager: an object that takes its class's name and is kept until the player leaves the game.
/// No advertising network is built in; videos go through the bridge.
class GameAdsManager : public Component {
public:
    std::string privacyPolicyLink;

    bool isVideoAvaiable() const { return true; }

protected:
    void OnCreate() override;
};

class AdsManager_to : public GameAdsManager {
public:
    void ShowInterstitial() {}
};

class TattooAdsManager : public GameAdsManager {
public:
    /// Which of the salon's menus is waiting for a video.
    bool bVideoTattoo = false;
    bool bVideoInk = false;

    /// Sends "EndWatchingVideoDecoration" to the waiting menus. Outside the salon it does nothing.
    void VideoRewarded();
    void ShowVideoReward() { VideoRewarded(); }
};

/// The cotton candy game's.
class AdsManager : public GameAdsManager {
public:
    bool unlockingInProgress = false;
    bool rewardPlayer = false;

    void IsVideoRewardAvailable();
    /// Apologises, and sends "FinishWatchingVideoError" to the shop on "DATA_MANAGER".
    void VideoRewardNotReady();
    void VideoRewardCanceled() { unlockingInProgress = false; }
};

}  // namespace playhouse
