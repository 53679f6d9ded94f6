#pragma once

#include "shell/bridge/bridge.h"

namespace playhouse {

/// The bridge of the boot screen, the hub, and every game but the slushy one.
class Service : public Bridge {
public:
    Service();

    /// The one on the main camera.
    static Ref<Service> OfScene() { return MainCamera()->object().Get<Service>(); }

    /// The total of "Coin" after the last video that paid coins.
    int _Coin = 0;

    void CallUIType() { Host().Call("get_UI_Type"); }
    void CallShowAdsLevel() { Host().Call("get_Show_Ad_Level"); }
    void OpenInfo();
    /// From the home scene of the cotton candy, tattoo or nail game, back to the hub.
    void GameExit();

protected:
    void OnCreate() override;
    bool ApplyVideo(VideoOrder order) override;
    bool ApplyComment(CommentOrder order) override;
};

}  // namespace playhouse
