#pragma once

#include <functional>

#include "platform/platform.h"

namespace playhouse {

/// A popup, inactive while closed, that fills its parent.
class PopUpPanel : public Component {
public:
    PopUpPanel();

    void ResetObject() { object().SetActive(false); }
    void DisableObject(const std::string& name);

protected:
    void OnCreate() override { Node(object()).FillParent(); }
    Animator& _animtor() const { return *object().Get<Animator>(); }
};

/// The menu manager's kind of popup. Its animator has the triggers "tOpen" and "tClose", whose animations end
/// with the events "MenuOpened" and "MenuClosed"; taps are blocked meanwhile.
class Menu : public PopUpPanel {
public:
    Menu();

    /// What the back key does to this popup, where closing it is not all there is to do.
    std::function<void()> onBackKey;

    void OpenMenu() { Animate("tOpen", "tClose"); }
    void CloseMenu() { Animate("tClose", "tOpen"); }

private:
    void Animate(std::string_view trigger, std::string_view opposite);
    void MenuOpened();
    void MenuClosed();
};

using Menu_to = Menu;
using MenuFlower = Menu;
using TattooMenu = Menu;

/// The nail game's kind, which follows its animator's bool "IsOpen". Its buttons grow and fly out from under
/// a finger as it pops in, so taps are blocked until its opening animation ends with the event "MenuOpened".
class FigerMenu : public PopUpPanel {
public:
    FigerMenu();

    bool IsOpen() const { return _animtor().GetBool("IsOpen"); }
    void SetOpen(bool open);

protected:
    void OnDisable() override { EndPopIn(); }

private:
    void EndPopIn();

    bool poppingIn_ = false;
};

/// For a popup that is about to open: a finger that is down lets go of whatever it works behind it, so that
/// nothing there goes on or finishes while the popup waits for an answer. It must be lifted to work again.
void CoverScene();

}  // namespace playhouse
