/*
 * Shows one kind of topping at a time on a shared row of tiles, swapping pictures and lock badges
 * when the tab changes. A click on an open tile makes its sprite the chosen topping, which the
 * decoration scene reads. A click on a locked one remembers the item and asks for payment, so that
 * the unlock can come at once or later, through UnlockFruit or UnlockCandy.
 */
#include "games/slushy/select_decoration_menu.h"

#include "games/common/item_tile.h"
#include "games/slushy/slush_decoration_scene.h"

namespace playhouse {

UnlockList& SelectDecorationMenu::UnlocksOf(Kind menuNo) {
    GameData& data = SlushyData();
    return menuNo == Kind::Candies ? data.unlockedSlushDecorationsCandies
                                   : data.unlockedSlushDecorationsFruits;
}

void SelectDecorationMenu::ShowMenu(Kind menuNo) {
    activeMenu = menuNo;
    for (int item = 0; item < content->childCount(); ++item) {
        // Each kind needs a sprite for every tile, or `at` throws.
        content->Child(item).Child(ItemTile::kPicture).Get<Image>()->sprite = SpritesOf(menuNo).at(item);
    }
    UnlocksOf(menuNo).ShowLockBadges(*content);
    animMenu->Play("ShowMenu");
}

void SelectDecorationMenu::HideMenu() {
    StopRoutine("ChangeMenu");
    DropTopping();
    if (animMenu->state() != "HideMenu") animMenu->Play("HideMenu");
}

void SelectDecorationMenu::ChooseTab(Kind menuNo) {
    DropTopping();
    // Asking for the tab that is already active only drops the chosen topping.
    if (std::exchange(activeMenu, menuNo) == menuNo) return;
    StopSlushyHint();
    // HideMenu stops a pending "ChangeMenu", so it must run before the new one starts. Of several
    // quick tab changes, only the last opens its menu.
    HideMenu();
    StartRoutine("ChangeMenu", ChangeMenu(menuNo));
}

Routine SelectDecorationMenu::ChangeMenu(Kind menuNo) {
    co_await Seconds(1);
    ShowMenu(menuNo);
}

void SelectDecorationMenu::DropTopping() {
    sNewDecoration = {};
    for (const Ref<Object>& tile : content->children()) tile->Get<ItemTile>()->chosen = false;
}

void SelectDecorationMenu::MenuButtonClick(int btnNo) {
    const int item = btnNo - 1;
    if (UnlocksOf(activeMenu).IsUnlocked(item)) {
        sNewDecoration = SpritesOf(activeMenu).at(item);
        content->Child(item).Get<ItemTile>()->Choose();
        PlaySound(&SoundManager::ButtonClick2);
    } else {
        UnlockItem(item);
    }
    StopSlushyHint();
    if (!std::exchange(bTutorialOver, true)) ShowSlushyHint(SlushDecorationScene::kPlaceToppingHint);
}

void SelectDecorationMenu::UnlockItem(int item) {
    // Item and kind are noted before the payment, because UnlockWaiting reads both, whichever way
    // it is reached.
    waitingItem_ = item;
    videoActiveMenu = activeMenu;
    if (activeMenu == Kind::Candies) {
        if (PayForDecoration(VideoOrder::CandyTopping)) UnlockCandy();
    } else {
        if (PayForDecoration(VideoOrder::FruitTopping)) UnlockFruit();
    }
}

void SelectDecorationMenu::UnlockFruit() {
    if (UnlockWaiting(Kind::Fruits)) SlushyData().SetSlushDecorationsFruitsList();
}

void SelectDecorationMenu::UnlockCandy() {
    if (UnlockWaiting(Kind::Candies)) SlushyData().SetSlushDecorationsCandiesList();
}

bool SelectDecorationMenu::UnlockWaiting(Kind menuNo) {
    if (videoActiveMenu != menuNo || !UnlocksOf(menuNo).Unlock(waitingItem_)) return false;
    // The tab may have changed since the request, so the badges shown are those of the active
    // kind.
    UnlocksOf(activeMenu).ShowLockBadges(*content);
    return true;
}

}  // namespace playhouse
