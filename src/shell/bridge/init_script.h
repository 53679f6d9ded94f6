#pragma once

#include "shell/bridge/bridge.h"

namespace playhouse {

/// The lives of the level game that the hub grew from. The hub only loads and stores them.
struct Lives {
    static constexpr int CapOfLife = 5;

    int Lifes = 0;
    float RestLifeTimer = 0;  ///< Seconds until the next life.
    std::string DateOfExit;
    bool FirstTime = false;
};

/// The hub's application object, and the bridge of the hub and of the slushy game.
class InitScript : public Bridge {
public:
    InitScript();

    /// The one created last.
    static Ref<InitScript>& Instance() { return InstanceOf<InitScript>(); }

    // In the hub only.
    Ref<Object> Canvas;
    Ref<Object> info;
    Ref<Object> musicOff;
    Ref<Object> soundOff;

    void AddGems(int count);
    void SpendLife(int count);
    void OpenInfo();
    /// What the back key does in the active scene.
    void GameExit();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnDisable() override;

    bool ApplyVideo(VideoOrder order) override;
    bool ApplyComment(CommentOrder order) override;

private:
    Routine InitDIY();
};

}  // namespace playhouse
