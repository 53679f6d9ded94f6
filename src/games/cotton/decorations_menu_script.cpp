/*
 * Carries a tap from a group button to the row of items, and from there to the picture on screen.
 * Choosing a menu or a group only records the selection and starts an animation; the row is
 * refilled when "CreateDecorations" arrives, and from then on shownGroup_ says what its tiles
 * stand for. A tapped tile leads to the shop if it is locked, and otherwise changes a picture or
 * places a new decoration. The colliders of placed decorations are kept in two lists, one for each
 * bottom menu, so that only those of the open menu are enabled.
 */
#include "games/cotton/decorations_menu_script.h"

#include <array>

#include "framework/framework.h"
#include "games/common/item_tile.h"
#include "games/cotton/shop.h"

namespace playhouse {
namespace {

constexpr int kGroupsOfFirstMenu = 3;
// How far from its holder's centre a new decoration may land, in pixels.
constexpr float kCandyScatter = 50;
constexpr float kToyScatter = 100;

}  // namespace

DecorationsMenuScript::DecorationsMenuScript() {
    Answers("CreateDecorations", &DecorationsMenuScript::CreateDecorations);
}

void DecorationsMenuScript::OnStart() {
    CottonBag->color = Bow->color = kClearWhite;
    decorationTransform->RemoveFromDecorationsList = [this](Collider& col) {
        RemoveFromDecorationsList(col);
    };
}

void DecorationsMenuScript::ChangeBottomMenu(MenuNumber _MenuNo) {
    MenuNo = _MenuNo;
    animDecorations().Play(fmt::format("ShowDecorationsBottom{}", static_cast<int>(MenuNo)));
    bTopMenuVisible = false;
    // Group 0 matches no button, so all lose their mark, and ButtonSelectDecoration ignores the
    // old row until a group is chosen.
    MarkSelectedGroup(0);

    decorationTransform->ReleaseDecoration();
    decorationTransform->HideDecorationTransformTool();
    for (const Ref<Collider>& collider : decorationsGroup1) collider->SetEnabled(MenuNo == kCandyMenu);
    for (const Ref<Collider>& collider : decorationsGroup2) collider->SetEnabled(MenuNo == kGiftMenu);
}

void DecorationsMenuScript::ButtonDecorationsGroupClicked(int group) {
    PlayClick();
    MarkSelectedGroup(group);
    // The exchange gives the old value: a row already in sight is hidden first, and otherwise the
    // new one is just shown.
    animDecorations().Play(
        std::exchange(bTopMenuVisible, true) ? "HideAndShowDecorationsTop" : "ShowDecorationsTop", 0);
}

void DecorationsMenuScript::MarkSelectedGroup(int group) {
    selectedGroup = group;
    for (int each = 1; each <= kGroups; ++each) {
        // Group 5, for example, has its button at
        // "UIFooterHolder1/Decorations2/ButtonDecoration5".
        const int menu = each <= kGroupsOfFirstMenu ? kCandyMenu : kGiftMenu;
        const auto button = fmt::format("UIFooterHolder1/Decorations{}/ButtonDecoration{}", menu, each);
        object().Child(button).Get<ItemTile>()->chosen = each == group;
    }
}

const DecorationsMenuScript::Group& DecorationsMenuScript::shown() const {
    // Must keep the order of CottonList, whose number less one is the index here. Sticks and
    // Flavors have no group, and at() would throw for them.
    const std::array groups{&Pearls,    &FruitsCakes, &HeartsFlowers,   &CottonBagSpites,
                            &BowSpites, &ToysSpites,  &BackgroundSpites};
    return *groups.at(static_cast<int>(shownGroup_) - 1);
}

void DecorationsMenuScript::CreateDecorations() {
    // With no group selected, the number 0 would have no entry in shown(), so the first group
    // stands in.
    shownGroup_ = static_cast<CottonList>(std::max(selectedGroup, 1));
    const int count = std::ssize(shown().items);
    // Tiles move between the row and the spare holder and none is created, so the two together
    // must have enough for the largest group.
    Object& row = *DecorationsButtonsHolder;
    while (row.childCount() < count) HiddenButtonsHolder->Child(0).SetParent(row);
    while (row.childCount() > count) row.Child(row.childCount() - 1).SetParent(*HiddenButtonsHolder);

    for (int i = 0; i < count; ++i) {
        const Node button = Node(row.Child(i)).Scale(1);
        button->Child(ItemTile::kPicture).Get<Image>()->sprite = shown().thumbnails.at(i);
        // Tiles are reused, so the handler of an earlier filling goes before the new index is
        // bound.
        button.Get<Button>().onClick.Clear();
        button.OnClick(*this, &DecorationsMenuScript::ButtonSelectDecoration, i);
    }
    EndWatchingVideoDecoration();
    row.Get<GridLayout>()->Arrange();
    scrollRect->SetHorizontalPosition(0);
}

void DecorationsMenuScript::EndWatchingVideoDecoration() const {
    for (int i = 0; i < DecorationsButtonsHolder->childCount(); ++i) {
        ShowLockBadge(DecorationsButtonsHolder->Child(i), !CottonData().IsUnlocked({shownGroup_, i}));
    }
}

void DecorationsMenuScript::ButtonSelectDecoration(int decorationInex) {
    if (selectedGroup == 0) return;  // The row is on its way out.
    BlockTapsFor(0.5f);
    const CottonItem item{shownGroup_, decorationInex};
    if (!CottonData().IsUnlocked(item)) return Shop::Instance()->WatchVideo(item);

    const Sprite& sprite = shown().items.at(decorationInex);
    // Bags, bows and backgrounds have one picture each, which a new choice replaces; toys and
    // candy decorations are added as new objects.
    switch (shownGroup_) {
        case CottonList::CottonBags: CrossFade(CottonBag, sprite); break;
        case CottonList::Bows: CrossFade(Bow, sprite); break;
        case CottonList::Backgrounds: Background->sprite = sprite; break;
        case CottonList::Toys: Place(sprite, *ToysHolder, kToyScatter, decorationsGroup2); break;
        default:
            Object& decoration = Place(sprite, *StickDecorationsHolder, kCandyScatter, decorationsGroup1);
            decoration.SetSiblingIndex(StickDecorationsHolder->childCount() -
                                       DecorationTransformFlower::kChildrenInFront);
    }
    RestartSound(&SoundManagerFlower::SelectDecoration);
}

Object& DecorationsMenuScript::Place(const Sprite& sprite, Object& holder, float radius,
                                     std::vector<Ref<Collider>>& placed) {
    Object& decoration = Instantiate(prefabDecotation, holder);
    decoration.SetLocalPosition(Random().InCircle(radius));
    decoration.GetBelow<Image>()->sprite = sprite;
    decorationTransform->TakeNewDecoration(decoration);
    placed.push_back(decoration.Get<Collider>());
    return decoration;
}

void DecorationsMenuScript::RemoveFromDecorationsList(Collider& col) {
    std::erase(decorationsGroup1, Ref(col));
    std::erase(decorationsGroup2, Ref(col));
}

void DecorationsMenuScript::CrossFade(const Ref<Image>& image, const Sprite& sprite) {
    // Two fades of one picture would pull against each other, and the earlier choice might win.
    StopRoutine(image->object().name);
    StartRoutine(image->object().name, ChangeSpite(image, sprite));
}

// Image and sprite are taken by value, because the routine runs on after the call that started it
// has returned.
Routine DecorationsMenuScript::ChangeSpite(Ref<Image> image, Sprite sprite) {
    constexpr float kOutPerSecond = 5, kInPerSecond = 2;
    const float alpha = image->color.a;
    image->SetEnabled(true);
    // The time depends on the alpha found, so the pace is the same after an interrupted fade: 0.2
    // seconds from 1, 0.1 from a half, and none for a picture still clear.
    co_await Over(alpha / kOutPerSecond, [&](float t) { image->color.a = Lerp(alpha, 0.f, t); });
    image->sprite = sprite;
    co_await Over(1 / kInPerSecond, [&](float t) { image->color.a = t; });
}

}  // namespace playhouse
