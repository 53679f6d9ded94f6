#pragma once

#include "framework/menu/game_menu_manager.h"

namespace playhouse {

/// The slushy game's, in which the back key confirms the home prompt.
class MenuManager1 : public GameMenuManager {
public:
    MenuManager1() : GameMenuManager("HomeScene") {}

protected:
    void Announce(const std::string& popup) override;
};

/// The chips game's, which now and then greets the player with the rating prompt.
class MenuManager_to : public GameMenuManager {
public:
    MenuManager_to() : GameMenuManager("HomeScene_to") {}

    void OpenPrivacyPolicyLink() {}

protected:
    void Announce(const std::string& popup) override;
    void Greet() override;
};

/// The cotton candy game's. Its gem counter is a `GemsLabel`, and so is never out of date.
class MenuManagerFlower : public GameMenuManager {
public:
    MenuManagerFlower() : GameMenuManager("MainScene") {}

    /// In the eating scene, shown while videos are offered.
    Ref<Object> CommentBtn;
    Ref<Object> VideoBtn;

    void commentVideo();
    void CoinFreeVideo();
    void ShowStartInterstitial() {}
    void ShowExitInterstitial() {}

protected:
    void OnFrame() override;
    void Announce(const std::string& popup) override;
    void Greet() override;
};

class TattooMenuManager : public GameMenuManager {
public:
    TattooMenuManager() : GameMenuManager("TattooHomeScene") {}

    void OpenPrivacyPolicyLink();
    /// Pays the stencil's video reward without a video.
    void TestVideo();

protected:
    void Greet() override {}
};

}  // namespace playhouse
