/*
 * Carries a tap on a popup's item to the action of the group that is open. The group's key is
 * looked up in a table, the matching entry runs with the item's index, and the popup then closes.
 * To support a new group, add an entry to the table.
 */
#include "games/nails/figer_menu_manager.h"
#include "games/nails/finger_scene_manager.h"
#include "games/nails/hand_scene_manager.h"
#include "games/nails/tattoo_controll.h"

namespace playhouse {
namespace {

// Wraps a method as a plain function, so that one table can hold methods of different classes.
template <typename Manager, void (Manager::*method)(int)>
void Use(int item) {
    (*Find<Manager>().*method)(item);
}

struct GroupAction {
    std::string_view key;
    void (*use)(int item);
    std::string_view logText;
};

constexpr GroupAction kActions[] = {
    {"tattoos", Use<TattooControll, &TattooControll::InstantiateTattoo>, "刺青! "},
    {"rings", Use<HandSceneManager, &HandSceneManager::SelectRing>, "戒指! "},
    {"bracelets", Use<HandSceneManager, &HandSceneManager::SetBracelet>, "手链! "},
    {"glitterynailpolish", Use<PaintSetUp, &PaintSetUp::SetGlitteryNailPolish>, "闪亮油! "},
    {"stickers", Use<PaintSetUp, &PaintSetUp::DrawSticker>, "stickers "},
    {"patterns", Use<PaintSetUp, &PaintSetUp::SetPattern>, "patterns! "},
    {"decals", Use<FingerSceneManager, &FingerSceneManager::InstantiateDeco>, "水钻 ! "},
    {"rhinestones", Use<FingerSceneManager, &FingerSceneManager::InstantiateDeco>, "水钻 ! "},
};

}  // namespace

void SelectionManager::SelectionButtonClick(int item) {
    if (!object().Get<FigerMenu>()->IsOpen()) return;  // A second tap, while the popup is closing.
    // A key with no entry runs nothing, and the popup still closes.
    for (const GroupAction& action : kActions) {
        if (action.key != Salon().currentSelectionGroup.key()) continue;
        action.use(item);
        Log("{}{}", action.logText, item);
    }
    Find<FigerMenuManager>("Canvas")->ClosePopUpMenu(object());
}

}  // namespace playhouse
