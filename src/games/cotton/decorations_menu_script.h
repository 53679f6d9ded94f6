#pragma once

#include "framework/widgets/decoration_transform.h"
#include "games/cotton/game_data_flower.h"

namespace playhouse {

/// The two bottom menus of decorations, and the row of the chosen group's items above them. Its animator
/// shows and hides them, and sends "CreateDecorations" whenever the row is out of sight and may be refilled.
class DecorationsMenuScript : public Component {
public:
    static constexpr int kGroups = 7;
    enum MenuNumber { kCandyMenu = 1, kGiftMenu = 2 };

    struct Group {
        std::vector<Sprite> items;
        /// For the buttons, where the items themselves are too large to load all at once.
        std::vector<Sprite> thumbnails = items;
    };

    DecorationsMenuScript();

    Group Pearls, FruitsCakes, HeartsFlowers, CottonBagSpites, BowSpites, ToysSpites, BackgroundSpites;
    Ref<Image> Background, CottonBag, Bow;
    Ref<Object> StickDecorationsHolder, ToysHolder;
    /// The row's tiles, and the spare ones.
    Ref<Object> DecorationsButtonsHolder, HiddenButtonsHolder;
    Ref<ScrollView> scrollRect;
    Ref<DecorationTransformFlower> decorationTransform;
    Template prefabDecotation;

    void ShowBotttomMenu() { animDecorations().Play("ShowDecorationsBottom"); }
    void ChangeBottomMenu(MenuNumber _MenuNo);
    void ButtonDecorationsGroupClicked(int group);
    /// Shows the row's badges afresh.
    void EndWatchingVideoDecoration() const;

protected:
    void OnStart() override;

private:
    void CreateDecorations();
    void ButtonSelectDecoration(int decorationInex);
    Object& Place(const Sprite& sprite, Object& holder, float radius, std::vector<Ref<Collider>>& placed);
    void RemoveFromDecorationsList(Collider& col);
    void CrossFade(const Ref<Image>& image, const Sprite& sprite);
    Routine ChangeSpite(Ref<Image> image, Sprite sprite);
    void MarkSelectedGroup(int group);

    Animator& animDecorations() const { return *object().Get<Animator>(); }
    const Group& shown() const;

    MenuNumber MenuNo = kCandyMenu;
    int selectedGroup = 0;  ///< 0 for none.
    /// The group whose items are in the row, which is for a moment still the one selected before.
    CottonList shownGroup_ = CottonList::Pearls;
    bool bTopMenuVisible = false;
    std::vector<Ref<Collider>> decorationsGroup1, decorationsGroup2;
};

}  // namespace playhouse
