#pragma once

#include "platform/platform.h"

namespace playhouse::level_game {

/// Gives lives back as time passes, in the app or away from it, and shows the wait in its object's text.
class LIFESAddCounter : public Component {
protected:
    void OnEnable() override { counting_ = false; }
    void OnStart() override { text = object().Get<Text>(); }
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

private:
    void CatchUp();
    void ShowWait();

    Ref<Text> text;
    bool counting_ = false;
};

}  // namespace playhouse::level_game
