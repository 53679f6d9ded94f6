#pragma once

#include "platform/platform.h"

namespace playhouse {

/// What the hub's buttons do. Each popup has its own, which swishes when the popup is shown and closes it.
class AnimationManager : public Component {
public:
    /// The one created last.
    static Ref<AnimationManager>& instance() { return InstanceOf<AnimationManager>(); }

    bool PlayOnEnable = true;

    // The slushy, tattoo, cotton candy and nail games.
    void GoToMap1() { Scenes().Load("Splash"); }
    void GoToMap2();
    void GoToMap3() { Scenes().Load("SplashFlower"); }
    void GoToMap4() { Scenes().Load("FingerSplash"); }

    void OpenChoujiang();
    void BuyGems();

    /// Shows or hides the panel. Its two "off" indicators begin shown, and are hidden here if that is wrong.
    void ShowSettings(Ref<Object> menuSettings);
    // Each flips its switch and the indicator.
    void SoundOff(Ref<Object> Off);
    void MusicOff(Ref<Object> Off);

    /// Asks first; `QuitGame` is the answer yes.
    void Quit();
    void QuitGame() { App::Current().quitRequested = true; }

    void CloseMenu();
    void ShowMenu(Ref<Object> menu) { menu->SetActive(true); }
    void ShowLoading(Ref<Object> loading) { loading->SetActive(true); }
    void PlaySoundButton();
    void Info() {}
    void Next();
    void ShowAds();

    // For the menus of the level game.
    void Play();
    void PlayTutorial();
    void Pause();
    void GoOnFailed();
    void LoseLifeAndGoMap();
    void BuyLifeShop();
    /// The price is the text of the button's "PriceRefill".
    void BuyLife(Ref<Object> button);
    void ShowGameOver();
    void OnFinished() { object().Send("OnAnimationFinished"); }

protected:
    void OnCreate() override { instance() = this; }
    void OnEnable() override;

private:
    bool IsPreFailedBanner() const { return object().name == "PreFailedBanner"; }
    void BuyExtraMoves();
    void StartLevel();
};

}  // namespace playhouse
