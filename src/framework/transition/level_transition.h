#pragma once

#include <string>

#include "platform/platform.h"

namespace playhouse {

/// Changes the scene behind a curtain, by way of the game's relay scene. It sits on the kept object
/// "Transition". The curtain's animator has the bool "bClose" and the state "DefaultClosed".
class GameLevelTransition : public Component {
public:
    static Ref<GameLevelTransition>& Instance() { return InstanceOf<GameLevelTransition>(); }

    /// Ignored while another change is under way.
    virtual void HideSceneAndLoadNext(const std::string& levelName);
    /// Every scene's controller calls this when it is ready to be seen.
    virtual void ShowScene();
    void HideAndShowSceneWithoutLoading();
    /// Begins the scene's farewell: it holds every tap from now on, and leaves by `HideSceneAndLoadNext` once
    /// it has shown what it shows on its way out. Only the next scene's arrival ends it.
    void BeginFarewell();

    bool leaving() const { return bLoadScene; }
    bool sayingFarewell() const { return farewell_; }
    /// Whether the curtain covers the scene: shut, or not yet parted far enough to show it.
    bool covers() const;

protected:
    GameLevelTransition(std::string relayScene, float hiddenSeconds)
        : relayScene_(std::move(relayScene)), hiddenSeconds_(hiddenSeconds) {}

    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene) override;
    /// Holds the change back, before and after the curtain's closing.
    virtual Routine Checkpoint() { co_return; }

    Ref<Animator> anim;

private:
    void CloseCurtain();
    Routine LoadScene();
    Routine WaitHideAndShowScene();

    std::string relayScene_;
    float hiddenSeconds_;
    std::string nextLevelName;
    bool bLoadScene = false;
    bool farewell_ = false;
};

/// Each scene has a curtain of its own, "TransitionImageC", which is shut as the scene arrives.
class SceneCurtainTransition : public GameLevelTransition {
protected:
    SceneCurtainTransition(std::string relayScene, std::string homeScene)
        : GameLevelTransition(std::move(relayScene), 2), homeScene_(std::move(homeScene)) {}

    void OnSceneLoaded(const std::string& scene) override;

private:
    std::string homeScene_;
};

/// The slushy game's.
class LevelTransition : public SceneCurtainTransition {
public:
    LevelTransition() : SceneCurtainTransition("TransitionScene", "HomeScene") {}

    void AnimEventHideSceneAnimStarted() {}
    void AnimEventShowSceneAnimFinished() { anim->object().SetActive(false); }

protected:
    void OnFrame() override;
};

/// The chips game's, which waits while that game is paused.
class LevelTransition_to : public SceneCurtainTransition {
public:
    LevelTransition_to() : SceneCurtainTransition("TransitionScene_to", "HomeScene_to") {}

    void HideSceneAndLoadNext(const std::string& levelName) override;

protected:
    Routine Checkpoint() override;
};

/// The curtain is on the transition's own object and travels with it.
class KeptCurtainTransition : public GameLevelTransition {
public:
    void ShowScene() override;

protected:
    using GameLevelTransition::GameLevelTransition;

    void OnStart() override { anim = object().Get<Animator>(); }
};

class LevelTransitionFlower : public KeptCurtainTransition {
public:
    LevelTransitionFlower();
};

class LevelTransition_Girl : public KeptCurtainTransition {
public:
    LevelTransition_Girl() : KeptCurtainTransition("TransitionScene_girl", 1.2f) {}
};

/// The transition of whichever game is being played.
inline GameLevelTransition& Curtain() {
    return *GameLevelTransition::Instance();
}

/// From the beginning of the scene's farewell until the next scene arrives: the scene is on its way out,
/// though its curtain may not have begun to close.
bool IsSayingFarewell();
/// While the curtain closes over the scene, until the next one is loaded.
bool IsLeavingScene();
bool IsSceneCovered();

/// Asks the scene's bridge for an interstitial, 51 times in 100.
void ShowADS();

}  // namespace playhouse
