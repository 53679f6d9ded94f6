#pragma once

#include "games/cotton/game_data_flower.h"

namespace playhouse {

/// Takes the payment for locked items. It sits on the kept object "DATA_MANAGER", and loads the unlock lists.
class Shop : public Component {
public:
    Shop();

    static Ref<Shop>& Instance() { return InstanceOf<Shop>(); }

    /// By video or by gems. Once paid, the make scene hears "EndWatchingVideo".
    void WatchVideo(CottonItem item);
    void FinishWatchingVideo();
    void FinishWatchingVideoError();

    /// The bridge's answer to this game's video. False when the game is not being played.
    static bool VideoWatched();

protected:
    void OnCreate() override;
};

}  // namespace playhouse
