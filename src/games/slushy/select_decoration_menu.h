#pragma once

#include <optional>

#include "games/slushy/game_data.h"

namespace playhouse {

/// The row of toppings, which shows either the fruit or the candy, and remembers which one is chosen.
class SelectDecorationMenu : public Component {
public:
    enum class Kind { Fruits, Candies };

    Ref<Object> content;  ///< Its children are the tiles, which are numbered from 1.
    std::vector<Sprite> fruits, candies;
    Ref<Animator> animMenu;  ///< "ShowMenu", "HideMenu".

    void ShowMenu(Kind menuNo);
    /// Drops the chosen topping, and goes over to the other kind if that is the one asked for.
    void ChooseTab(Kind menuNo);
    void HideMenu();
    void MenuButtonClick(int btnNo);

    // Each opens the topping that is waiting for it, if there is one.
    void UnlockFruit();
    void UnlockCandy();

    /// Empty while none is chosen.
    const Sprite& chosenTopping() const { return sNewDecoration; }

private:
    static UnlockList& UnlocksOf(Kind menuNo);
    const std::vector<Sprite>& SpritesOf(Kind menuNo) const {
        return menuNo == Kind::Candies ? candies : fruits;
    }

    Routine ChangeMenu(Kind menuNo);
    void DropTopping();
    void UnlockItem(int item);
    bool UnlockWaiting(Kind menuNo);

    Kind activeMenu = Kind::Fruits;
    Sprite sNewDecoration;
    bool bTutorialOver = false;

    std::optional<int> waitingItem_;
    Kind videoActiveMenu = Kind::Fruits;  ///< Of the waiting item.
};

}  // namespace playhouse
