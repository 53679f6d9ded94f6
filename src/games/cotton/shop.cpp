/*
 * Takes the payment for a locked item and tells the make scene about it. WatchVideo either
 * finishes at once, when the item is paid, or leaves the rest to the video's answer, which arrives
 * through VideoWatched. Both ways end in FinishWatchingVideo.
 */
#include "games/cotton/shop.h"

#include "framework/framework.h"
#include "framework/game/ads_managers.h"
#include "games/common/unlock.h"

namespace playhouse {

Shop::Shop() {
    Answers("FinishWatchingVideoError", &Shop::FinishWatchingVideoError);
}

void Shop::OnCreate() {
    CottonData().Init();
    // A second copy, made when its scene loads again, removes itself and leaves the first in
    // charge.
    if (Instance()) return object().Destroy();
    Instance() = this;
    object().KeepAcrossScenes();
}

void Shop::WatchVideo(CottonItem item) {
    const Payment payment = UnlockByVideoOrGems(VideoOrder::CottonItem);
    // Stored before FinishWatchingVideo runs, so it is in place when the scene gets the message.
    // With too few gems the earlier item stays.
    if (payment != Payment::TooFewGems) CottonData().itemToUnlock = item;
    payment == Payment::Paid ? FinishWatchingVideo() : PlayEffect("common/locked");
}

void Shop::FinishWatchingVideo() {
    if (Scenes().active() == "Gameplay") SceneMessage("EndWatchingVideo", {}, Receiver::Required);
    RestartSound(&GameSoundManager::Coins);
}

void Shop::FinishWatchingVideoError() {
    Menus().ShowPopUpDialog("Video not available",
                            "Video is not available at this moment. Thank you for understanding.");
}

bool Shop::VideoWatched() {
    Log("获取成功");
    const Ref<AdsManager> ads = Live<AdsManager>();
    if (!Instance() || !ads) return false;
    ads->unlockingInProgress = false;
    Instance()->FinishWatchingVideo();
    ads->rewardPlayer = false;
    return true;
}

}  // namespace playhouse
