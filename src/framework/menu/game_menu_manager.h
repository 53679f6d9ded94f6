#pragma once

#include <string>
#include <vector>

#include "framework/menu/pop_up_menu.h"

namespace playhouse {

/// What every game's "Canvas" can do for its buttons.
class CanvasManager : public Component {
public:
    /// Switched off when the scene starts.
    std::vector<Ref<Object>> disabledObjects;

    void LoadScene(const std::string& name);
    void LoadSceneAsync(const std::string& name);
    void EnableObject(const Ref<Object>& target);
    void DisableObject(const Ref<Object>& target);
    void ShowMessage(const std::string& text) { Logs().Write(text); }

protected:
    void OnStart() override;
};

/// Opens and closes the popups under "Canvas/PopUps", with their sounds and back-key entries, and greets the
/// player on a run's first visit to the game's home scene.
class GameMenuManager : public CanvasManager {
public:
    /// The name of the popup that is open, or empty. Whatever reads the pointer by itself ignores it
    /// meanwhile.
    std::string activeMenu;
    bool bPopUpVisible = false;
    Ref<Menu> currentPopUpMenu;

    void ShowPopUpMenu(Object& popup);
    void ClosePopUpMenu(Object& popup);
    void ClosePopUpMenuEsc(const std::string& name);

    void ShowPopUpMessage(const std::string& title, const std::string& message);
    void ShowPopUpMessageTitleText(const std::string& title);
    /// Also opens the popup.
    void ShowPopUpMessageCustomMessageText(const std::string& message);
    // A dialog is the same popup.
    void ShowPopUpDialog(const std::string& title, const std::string& message) {
        ShowPopUpMessage(title, message);
    }
    void ShowPopUpDialogTitleText(const std::string& title) { ShowPopUpMessageTitleText(title); }
    void ShowPopUpDialogCustomMessageText(const std::string& message) {
        ShowPopUpMessageCustomMessageText(message);
    }

    void btnClicked_PlaySound();

protected:
    explicit GameMenuManager(std::string homeScene);

    void OnStart() override;

    /// Plays the opening sound and pushes the back-key entry.
    virtual void Announce(const std::string& popup);
    /// Half a second into the first visit. The usual greeting is the daily reward, when one is due.
    virtual void Greet();

private:
    Routine DelayStartMainScene();

    std::string homeScene_;
};

/// The menu manager of the active scene.
inline GameMenuManager& Menus() {
    return *Live<GameMenuManager>();
}

bool IsPopUpOpen();

/// True until that home scene has greeted the player in this run.
bool bFirstLoadMainScene(const std::string& homeScene);

}  // namespace playhouse
