#pragma once

#include "framework/menu/game_menu_manager.h"
#include "games/nails/figer_global_variables.h"

namespace playhouse {

/// The "Canvas" of every nail scene: its popups, and the ways to the other scenes.
class FigerMenuManager : public CanvasManager {
public:
    /// "TransitionDeparting" uncovers the scene; "TransitionArriving" covers it and loads the next.
    Ref<Animator> transitionScreen;
    /// The popup that all item groups share, with its title and its list of buttons.
    Ref<Object> selectionPopUp;
    Ref<Image> selectionTitle;
    Ref<Object> itemsHolder;

    void ShowPopUpMenu(Ref<Object> menu);
    void ClosePopUpMenu(Ref<Object> menu);
    bool popUpOpen() const { return currentPopUpMenu && currentPopUpMenu->IsOpen(); }
    /// These two do not wait for an animation.
    void ShowMenu(Ref<Object> menu);
    void CloseMenu(Ref<Object> menu);
    void ShowPopUpMessage(const std::string& title, const std::string& text) {
        ShowText("PopUpMessage", title, text);
    }
    void ShowPopUpDialog(const std::string& title, const std::string& text) {
        ShowText("PopUpDialog", title, text);
    }
    void ShowSelectionPopUp(const ContentDataAsset& group);
    /// Those of the open group. The worn bracelet's button shows the mark that takes it off.
    void ShowItemPictures();

    void LoadSceneWithTransition(const std::string& name);
    void LoadSceneWithFingerIndex(int finger);
    void HandSceneResetButon();
    void Backmenu();

    void SelectHand(int skin);
    void ShowHandSelection(bool flag) { Salon().showHandSelection = flag; }
    /// Asks first when a nail has been painted; the dialog's answers are the next two.
    void SetNailShapeIndex(int shape);
    void ConfirmNailShape();
    void CancelNailShape();

    void ButtonClickSound() const;
    void ButtonItemSelectSound() const;

protected:
    void OnStart() override;

private:
    void StartHomeScene();
    void ShowText(std::string_view popup, const std::string& title, const std::string& text);
    Routine HidePopUp(Ref<Object> menu);

    Ref<FigerMenu> currentMenu;
    Ref<FigerMenu> currentPopUpMenu;
};

/// Turns a tap in the selection popup into whatever its group's items do.
class SelectionManager : public Component {
public:
    void SelectionButtonClick(int item);
};

}  // namespace playhouse
