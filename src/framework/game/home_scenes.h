#pragma once

#include "framework/sound/sound_settings.h"

namespace playhouse {

/// A game's title screen: play, the sound switch, and the way back to the hub.
class GameHomeScene : public Component, public SoundButton {
public:
    virtual void btnPlayClick();
    void btnSoundClicked() { FlipSoundAndMusic(); }

protected:
    explicit GameHomeScene(std::string firstScene) : firstScene_(std::move(firstScene)) {}

    void OnCreate() override { Input().multiTouch = false; }
    void OnStart() override;

    std::string firstScene_;
};

/// The slushy game's.
class HomeScene : public GameHomeScene {
public:
    HomeScene();

    Ref<Button> Back;
    Ref<ParticleSystem> psLogo;
    Ref<Object> PopupAreYouSure;

    void btnPlayClick() override;
    void BackHome();
    void ButtonHomeClicked();
    void ButtonHomeYesClicked();
    void ButtonHomeNoClicked();
    /// Puts the stored flavour containers back to every other one locked.
    void ButtonResetClicked();
    void ButtonShopClicked() { PlayClick(); }
    void ButtonMoreGamesClicked() { PlayClick(); }
    void ButtonRateUsClicked() { PlayClick(); }

protected:
    void OnStart() override;

private:
    Routine WaitToLoadNext();
};

/// The chips game's.
class HomeScene_to : public GameHomeScene {
public:
    HomeScene_to();

    void ExitGame();

protected:
    void OnStart() override { StartRoutine(Arrive()); }

private:
    Routine Arrive();
};

/// The cotton candy game's.
class HomeSceneFlower : public GameHomeScene {
public:
    HomeSceneFlower() : GameHomeScene("Gameplay") {}

    void backMainUI();
};

class TattooHomeScene : public GameHomeScene {
public:
    TattooHomeScene();

    void ButtonBackClicked();
    void ExitGame() { App::Current().quitRequested = true; }
};

}  // namespace playhouse
