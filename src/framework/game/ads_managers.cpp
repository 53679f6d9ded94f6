/*
 * Passes the outcome of a video on as a message to an object found by its path; a receiver that is
 * not in the scene is skipped. Flags on the managers keep track of a request between the calls.
 */
#include "framework/game/ads_managers.h"

#include "framework/menu/game_menu_manager.h"
#include "shell/bridge/service.h"

namespace playhouse {
namespace {

void Tell(std::string_view path, std::string_view message) {
    if (const Ref<Object> receiver = Find(path)) receiver->Send(message);
}

}  // namespace

void GameAdsManager::OnCreate() {
    object().name = NameOf(typeid(*this));
    object().KeepAcrossScenes();
}

void TattooAdsManager::VideoRewarded() {
    if (Scenes().active() != "TattooSalon") return;
    // Cleared as it is read, so a second call does not answer the same request twice.
    if (std::exchange(bVideoTattoo, false))
        Tell("Canvas/Menus/TattooButtonsHolder", "EndWatchingVideoDecoration");
    if (std::exchange(bVideoInk, false)) Tell("Canvas/Menus/InkButtonsHolder", "EndWatchingVideoDecoration");
}

void AdsManager::IsVideoRewardAvailable() {
    rewardPlayer = true;
    Service::OfScene()->CallVideo(VideoOrder::CottonItem);
}

void AdsManager::VideoRewardNotReady() {
    unlockingInProgress = false;
    Menus().ShowPopUpMessage("抱歉", "视频丢了，稍后再试");
    Tell("DATA_MANAGER", "FinishWatchingVideoError");
}

}  // namespace playhouse
