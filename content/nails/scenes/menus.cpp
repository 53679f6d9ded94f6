/*
 * Builds the menu parts that the nail scenes share: the curtain with its menu manager, animated
 * popups, lists of lockable items and question dialogs. NailMenus has to run first in a scene,
 * because SelectionPopUp fetches the manager from the canvas. Buttons bound by Opens, Closes and
 * Offers look the manager up only when pressed. A popup's look follows its "IsOpen" flag through
 * the animator, so the binders just ask the manager to show or close it.
 */
#include "content/common/curtain.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/nails/scenes/parts.h"
#include "framework/game/animation_events.h"
#include "games/nails/video_unlocks.h"

namespace playhouse::nails {
namespace {

constexpr int kOverTheScene = 100;
// Equals the 3 by 4 grid in SelectionPopUp; a larger group needs both changed.
constexpr int kItemsInAGroup = 12;

// Looked up at each press. The result is dereferenced unchecked, so a manager must be alive by
// then.
FigerMenuManager& Manager() {
    return *Live<FigerMenuManager>();
}

/// It stays active for a while after it has closed, and must not be in the way meanwhile.
Node NailPopUp(const Stage& stage, std::string name, Vec2 size) {
    const Node popup = PopUpFrame(stage.popUps, std::move(name), size).With<FigerMenu>().Hidden();
    // Switches the dimmed backdrop and the popup's body together at time 0 of a clip.
    const auto shown = [](Clip clip, bool active) {
        return clip.On("Dim").Show({{0, active}}).On("AnimationHolder").Show({{0, active}});
    };
    // "IsOpen" turning true leads to "Open", and turning false leads from there to "Close", which
    // runs out into "Closed". "Close" does not switch the parts off itself, as that would hide its
    // own animation; "Closed" does so afterwards.
    popup.Animate()
        .State("Closed", shown(Clip(), false))
        .State("Open", shown(PopUpOpening(), true)
                           .Call(0, Sounding("common/popup_open"))
                           .Event(kPopInSeconds, "MenuOpened"))
        .State("Close", PopUpClosing())
        .Then("Closed")
        .When(BoolIs("IsOpen", true), "Open")
        .Add({.from = "Open", .to = "Close", .when = BoolIs("IsOpen", false)});
    CanvasGroup& buttons = popup.Ensure<CanvasGroup>();
    // Checked each frame, so the buttons follow the menu's state without anyone having to switch
    // them on or off.
    popup.EachFrame([&buttons, &menu = popup.Get<FigerMenu>()] { buttons.interactable = menu.IsOpen(); });
    return popup;
}

/// It shows whichever sprite it is given, a long one such as a bracelet from corner to corner.
void ItemPicture(Node tile) {
    const Node picture = tile.Picture("Picture", {}).Fit(122, 108);
    // The shared tiles get new sprites as groups change, so the layout is worked out again each
    // frame. An empty sprite counts as not slanted.
    picture.EachFrame([picture] {
        const Sprite& item = picture.Get<Image>().sprite;
        // Long means more than twice as wide as high: 300 by 100 is turned, 200 by 100 is not.
        const bool slanted = item && item.size().x > 2 * item.size().y;
        picture.Turn(slanted ? 38 : 0).Scale(slanted ? 1.3f : 1);
    });
}

}  // namespace

Sprite IconOf(SalonIcon icon) {
    return {"nails/ui/icons", icon};
}

ContentDataAsset SheetGroup(std::string name, SalonIcon icon) {
    ContentDataAsset group{std::move(name), IconOf(icon)};
    // Buttons and items use the same pictures here: "Rings" takes both from "nails/items/rings".
    // The path uses the group's key because `name` has already been moved from.
    group.icons = group.content = Sheet("nails/items/" + group.key());
    return group;
}

FigerMenuManager& NailMenus(const Stage& stage) {
    const Node curtain =
        HangCurtain(stage.scene.Canvas("TransitionScreen", kOverTheScene)).With<FigerAnimEvents>();
    // "LoadScene" fires when the closing curtain has run its full time, so the change of scene
    // happens behind it.
    curtain.Animate()
        .State("Open", CurtainOpen())
        .State("TransitionDeparting", CurtainOpening())
        .State("TransitionArriving", CurtainClosing().Event(kCurtainSeconds, "LoadScene"));
    FigerMenuManager& menus = stage.canvas.Add<FigerMenuManager>();
    menus.transitionScreen = curtain;
    return menus;
}

Node ListPopUp(const Stage& stage, std::string name, float height, SalonIcon title) {
    const Node popup = NailPopUp(stage, std::move(name), {760, height});
    popup["AnimationHolder/Body"].At(0, -30).Group("Content").At(0, -38);
    // The ribbon is placed from the popup's height, which keeps it at the top edge: a height of
    // 1080 puts it at 500.
    ContentOf(popup)
        .Picture("Ribbon", "nails/ui/title_ribbon")
        .At(0, height / 2 - 40)
        .Picture("Title", IconOf(title))
        .Scale(0.85f);
    Closes(CloseButton(popup).OnClick(PlayClick), popup);
    return popup;
}

// Works only for popups from ListPopUp, which adds this "Content" group; ContentOf gives a
// different node.
Node ListOf(Node popup) {
    return popup["AnimationHolder/Body/Content"];
}

Node ListItem(Node popup, Vec2 place, float scale, const std::function<void(Node)>& draw) {
    const Node list = ListOf(popup);
    // The name comes from the number of children so far, so items are "Item0", "Item1" and so on
    // in the order they are made.
    const Node item = list.Button(fmt::format("Item{}", list->childCount()), TileSprite(TileLook::Plain))
                          .At(place)
                          .Scale(scale);
    item.OnClick([] { Manager().ButtonItemSelectSound(); });
    draw(item);

    // Added after `draw` and as large as the item, so while active it lies on top and takes the
    // press instead of the item.
    const Node lock = item.TouchArea("Lock", item->size());
    // Undoes the item's own scale, so badges are equally large in every list: at 1.3 the badge is
    // scaled by about 0.77.
    lock.Picture("Badge", "common/badge/video").At(48, 54).Scale(1 / scale);
    lock.OnClick(Sounding("common/locked"))
        .OnClick(lock.Add<FigerLockButton>(), &FigerLockButton::UnlockItem);
    // The tile's look follows the lock itself, so an item that is unlocked while the popup is
    // showing changes at once.
    item.EachFrame([item, lock] {
        item.Get<Image>().sprite = TileSprite(lock->activeSelf() ? TileLook::Locked : TileLook::Plain);
    });
    return item;
}

void SelectionPopUp(const Stage& stage) {
    const Node popup = ListPopUp(stage, "SelectionPopUp", 1080, kStickersIcon);
    SelectionManager& selection = popup.Add<SelectionManager>();
    for (int item = 0; item < kItemsInAGroup; ++item) {
        ListItem(popup, GridCell(item, {3, 4, {210, 205}}), 1.3f, ItemPicture)
            .OnClick(selection, &SelectionManager::SelectionButtonClick, item);
    }
    // The manager receives the title and the list as nodes, since both depend on the group being
    // offered. The sticker icon is only what the title starts with.
    FigerMenuManager& menus = stage.canvas.Get<FigerMenuManager>();
    menus.selectionPopUp = popup;
    menus.selectionTitle = ContentOf(popup)["Ribbon/Title"];
    menus.itemsHolder = ListOf(popup);
}

// Closing is bound here, before the caller adds an action of its own to "ButtonYes".
Node Dialog(const Stage& stage, std::string name, Sprite picture) {
    const Node popup = NailPopUp(stage, std::move(name), {640, 680});
    ContentOf(popup).Picture("Picture", std::move(picture)).At(0, 85).Plays(Bob(7));
    Closes(AnswerButton(popup, "ButtonNo", Icon::No, -1).OnClick(PlayClick), popup);
    Closes(AnswerButton(popup, "ButtonYes", Icon::Yes, 1).OnClick(PlayClick), popup);
    return popup;
}

Node Opens(Node button, Node popup) {
    return button.OnClick(PlayClick).OnClick([popup] { Manager().ShowPopUpMenu(popup); });
}

Node Closes(Node button, Node popup) {
    return button.OnClick([popup] { Manager().ClosePopUpMenu(popup); });
}

// The group is copied into the handler, so each button keeps its own for as long as it lives.
Node Offers(Node button, ContentDataAsset group) {
    return button.OnClick(PlayClick).OnClick([group] { Manager().ShowSelectionPopUp(group); });
}

Node AfterAsking(const Stage& stage, Node button, std::string dialog, std::string_view picture) {
    const Node popup = Dialog(stage, std::move(dialog), fmt::format("common/popup/{}", picture));
    ContentOf(popup).Picture("Crest", "common/popup/crest").At(0, 335);
    Opens(button, popup);
    return ContentOf(popup)["ButtonYes"];
}

Node WayHome(const Stage& stage, FigerMenuManager& menus) {
    return AfterAsking(stage, HomeButton(stage.top), "PopUpAreYouSure", "go_home")
        .OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "FingerMainScene");
}

Node PictureButton(Node parent, std::string name, Sprite picture, float scale) {
    const Node button = RoundButton(parent, std::move(name), Icon::Blank);
    button.Picture("Picture", std::move(picture)).Scale(scale);
    return button;
}

}  // namespace playhouse::nails
