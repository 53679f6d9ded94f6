#pragma once

#include "shell/bridge/bridge.h"

namespace playhouse {

/// The lives of the level game that the hub grew from. The hub only loads and stores them.
struct Lives {
    static constexpr int CapOfLife = 5;

    int Lifes = 0;
    float RestLifeTimer = 0;  ///< Seconds until the next life.
    std::string DateOfExit;
    std::string timeForReps;  ///< The wait for the next life, as last shown.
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
    void OpenInfo();
    /// What the back key does in the active scene.
    void GameExit();

    // For the level game.
    Ref<Object> CanvasMenu;
    float TotalTimeForRestLifeHours = 0;
    float TotalTimeForRestLifeMin = 5;
    float TotalTimeForRestLifeSec = 0;

    float SecondsPerLife() const;
    void AddLife(int count);
    int GetLife();
    void RestoreLifes();
    void SpendLife(int count);
    void SetGems(int count);
    void SpendGems(int count);
    static int GetLatestReachedLevel();
    // No progress is kept: the stars follow from the level's number.
    static int LoadLevelStarsCount(int level);
    static void SaveLevelStarsCount(int level, int stars);
    static void ClearLevelProgress(int /*level*/) {}
    /// The property "GM" of a level's file, or 0.
    static int GetTargetFromFile(int n);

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
