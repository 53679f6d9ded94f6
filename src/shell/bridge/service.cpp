/*
 * Carries video and rating rewards for its scenes, and stores the host's answers about the UI type
 * and ad level. The stored UI type later decides which hub GameExit leads to.
 */
#include "shell/bridge/service.h"

#include "shell/bridge/hub_return.h"
#include "shell/state/wallet.h"

namespace playhouse {
namespace {

struct ServiceOrders : Bridge::Orders {};

}  // namespace

Service::Service() : Bridge(Shared<ServiceOrders>()) {
    StoresAnswer("GetUIType", GlobalValue::UITpyeAppear);
    StoresAnswer("GetShowAdsLevel", GlobalValue::GetShowAdsLevel);
}

void Service::OnCreate() {
    // Time scale outlives a scene, so one left slowed or stopped would otherwise affect this one.
    Time().scale = 1;
    CallVideoAppeared();
    CallCommentAppeared();
    CallUIType();
}

bool Service::ApplyVideo(VideoOrder order) {
    if (order == VideoOrder::Coins) {
        GlobalValue::Coin.Add(500);
        _Coin = GlobalValue::Coin.Get();
    }
    if (order == VideoOrder::HundredGems) Gems.Add(100);
    // Orders below Coins (11) have no effect here and count as done: 8 returns true at once, while
    // 12 depends on its game's effect.
    return order < VideoOrder::Coins || ApplyGameEffect(order);
}

bool Service::ApplyComment(CommentOrder order) {
    if (order == CommentOrder::Reward) Gems.Add(88);
    return true;
}

void Service::OpenInfo() {
    const Ref<Object> canvas = Find("Canvas");
    if (const Ref<Object> information = canvas ? canvas->FindChild("Information") : nullptr)
        information->SetActive(true);
}

void Service::GameExit() {
    // In a scene other than the three home scenes, nothing happens.
    const std::string& scene = Scenes().active();
    if (scene == "FingerMainScene") HubReturn(Game::Nails);
    if (scene != "MainScene" && scene != "TattooHomeScene") return;

    // The answer comes too late for this return, and counts for the next.
    CallUIType();
    HubReturn(scene == "MainScene" ? Game::Cotton : Game::Tattoo);
}

}  // namespace playhouse
