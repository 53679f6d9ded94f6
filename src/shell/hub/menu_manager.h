#pragma once

#include "shell/level_game/game_event.h"
#include "shell/level_game/level_data.h"

namespace playhouse {

/// Holds the hub's lottery and prize popups, and the menus that follow the level game's states.
class MenuManager : public Component {
public:
    static Ref<MenuManager>& Instance() { return InstanceOf<MenuManager>(); }
    /// Called, if set, when a menu with room for a leaderboard opens.
    static std::function<void()>& OnMenuLeadboard();

    Ref<Object> MenuChoujiang;  ///< The lottery.
    Ref<Object> RewardPopup;
    Ref<Object> Loading;  ///< The first child of "CanvasLoading".

    // The level game's, which the hub leaves empty.
    Ref<Object> MenuPlay, MenuPause, MenuWin, MenuFailed, PreFailedBanner;
    Ref<Object> MenuLifeShop, MenuBoostShop, MenuPurchased, MenuTutorial;
    Ref<Object> MenuWinVideo, MenuFailVideo, MenuBoostShopVideo, MenuLifeShopVideo;
    Ref<Object> MenuWinComment, MenuFailComment, MenuBoostShopComment, MenuLifeShopComment;

    void ShowChoujiang() { MenuChoujiang->SetActive(true); }
    void ShowLifeShop() { MenuLifeShop->SetActive(true); }
    void ShowPurchased(level_game::BoostType boost);
    /// There is no shop: it says that the gems are too few.
    void ShowCurrencyShop();
    void ShowTutorial() {}
    void OnCloseMenuEvent() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { level_game::GameEvent::OnStatus().Remove(*this); }

private:
    void OnStatusChanged(level_game::GameState state);
};

}  // namespace playhouse
