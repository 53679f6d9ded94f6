/*
 * Closes the prize popup, then clears the pointer's video flag while reading it, so that one draw
 * asks for one video at most.
 */
#include "shell/lottery/reward_icon.h"

#include "shell/bridge/init_script.h"
#include "shell/hub/animation_manager.h"
#include "shell/lottery/indicator.h"

namespace playhouse {

void RewardIcon::Button_OK() {
    object().Get<AnimationManager>()->CloseMenu();
    const Ref<Indicator> pointer = Indicator::instance();
    if (pointer && std::exchange(pointer->isWatchVideo, false)) {
        InitScript::Instance()->CallVideo(VideoOrder::LotteryDraw);
    }
}

}  // namespace playhouse
