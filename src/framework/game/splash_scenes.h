#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Counts the start of a game, fills the image "ProgressBar" by twentieths and loads the game's home scene.
class GameSplashScene : public Component {
protected:
    struct Pace {
        std::string_view sceneToLoad;
        int steps = 20;
        float stepSeconds = 0.05f;
        bool inBackground = false;
    };

    explicit GameSplashScene(Pace pace) : pace_(pace) {}

    void OnStart() override;
    virtual Routine LoadScene();

private:
    Pace pace_;
};

// clang-format off
struct SplashScene : GameSplashScene { SplashScene() : GameSplashScene({"HomeScene", 20, 0.05f, true}) {} };
struct SplashScene_to : GameSplashScene { SplashScene_to() : GameSplashScene({"HomeScene_to", 100, 0.025f}) {} };
struct SplashSceneFlower : GameSplashScene { SplashSceneFlower() : GameSplashScene({"MainScene", 20, 0.05f}) {} };
struct TattooSplashScene : GameSplashScene { TattooSplashScene() : GameSplashScene({"TattooHomeScene", 20, 0.15f}) {} };
// clang-format on

/// Lights the twelve children of "ProgressBar" one by one.
class FingerSplashScene : public GameSplashScene {
public:
    FingerSplashScene() : GameSplashScene({"FingerMainScene"}) {}

protected:
    Routine LoadScene() override;
};

}  // namespace playhouse
