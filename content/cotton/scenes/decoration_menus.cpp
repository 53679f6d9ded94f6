/*
 * Builds the bar for decorating: a scrolling row of items above a tray that holds two sets of
 * group buttons. DecorationMenus fills the script's lists of pictures, hands it the row, the
 * window and a stock of blank tiles, and defines the states by which the bar moves. The ShowMenu
 * states raise the tray and hide the row; the ShowRow states bring the row up and raise
 * CreateDecorations while it is down, which is the moment to change its tiles.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/cotton/scenes/parts.h"

namespace playhouse::cotton {
namespace {

using Group = DecorationsMenuScript::Group;

// The number of blank tiles made in advance. The bags and backgrounds, sixteen each, stay within
// it.
constexpr int kMostItems = 24;
constexpr Vec2 kRowShown{0, -422};
// Lies 398 below the shown place, more than the shelf's height of 380, so the whole shelf moves
// clear of where it stood.
constexpr Vec2 kRowHidden{0, -820};
// Spaces the buttons and also places the hint. Three buttons stand at -170, 0 and 170, so the
// second is at 0; four stand at -255, -85, 85 and 255, so the second is at minus half the pitch.
constexpr float kGroupPitch = 170;
constexpr float kRowSeconds = 0.3f;

constexpr std::array kBags{"pink_hearts",  "blue_stars",    "lemon_dots",    "teddy_paws",
                           "mint_daisies", "candy_stripes", "rainbow",       "night_sky",
                           "strawberries", "bubbles",       "lilac_gingham", "clouds",
                           "sprinkles",    "zigzag",        "snowflakes",    "butterflies"};
constexpr std::array kBackgrounds{"funfair",     "rainbow_meadow", "beach",          "castle",
                                  "candy_land",  "starry_night",   "under_the_sea",  "outer_space",
                                  "snowy_hills", "birthday_party", "toadstool_wood", "big_top",
                                  "balloon_sky", "sunny_farm",     "cherry_blossom", "sweetheart"};

/// Large pictures, each in a file of its own, with a sheet of thumbnails.
Group LargeItems(std::string_view folder, std::span<const char* const> names) {
    // Starts with no items and with the thumbnails in the second member; the loop then adds one
    // full picture per name, such as cotton/bags/pink_hearts.
    Group group{{}, Sheet(fmt::format("cotton/{}/thumbnails", folder))};
    for (const char* name : names) group.items.emplace_back(fmt::format("cotton/{}/{}", folder, name));
    return group;
}

// Group numbers run on across the two sets, while the grid starts afresh in each. In the set from
// 4 to 7, button 5 takes frame 4 of the sheet and column 1 of four, and passes 5 to the script.
Node GroupButtons(Node footer, int number, int first, int last, DecorationsMenuScript& menu) {
    const Node buttons = footer.Group(fmt::format("Decorations{}", number));
    for (int group = first; group <= last; ++group) {
        Tile(buttons, fmt::format("ButtonDecoration{}", group), {"cotton/menus/groups", group - 1})
            .At(GridCell(group - first, {last - first + 1, 1, {kGroupPitch, 0}}))
            .OnClick(menu, &DecorationsMenuScript::ButtonDecorationsGroupClicked, group);
    }
    return buttons;
}

/// The tray comes up with one menu's buttons, and the row of items goes away.
Clip ShowMenu(int number, bool withHint) {
    Clip clip(kSlideSeconds);
    clip.On("UIFooterHolder1").With(SlideIn({0, -230}));
    // Both sets get a key at time zero, so whichever set was showing before, exactly one is
    // visible afterwards.
    clip.On("UIFooterHolder1/Decorations1").Show({{0, number == 1}});
    clip.On("UIFooterHolder1/Decorations2").Show({{0, number == 2}});
    // The hand points at the second button.
    clip.On("UIFooterHolder1/Hint")
        .Show({{0, withHint}})
        .Move({{0, {number == 1 ? 0 : -kGroupPitch / 2, 30}}});
    return clip.On("Row").Show({{0, false}}).Call(0, Sounding("common/slide"));
}

/// The row is filled out of sight, `after` that long, and then comes up.
Clip ShowRow(float after) {
    // With 0.2 the row drops for 0.2 seconds and is up again at 0.5. With 0 the first two keys
    // fall together, which leaves no time for a drop, and the row rises at once from below.
    Clip clip(after + kRowSeconds);
    clip.On("UIFooterHolder1/Hint").Show({{0, false}});
    clip.On("Row")
        .Show({{0, true}})
        .Move(
            {{0, kRowShown}, {after, kRowHidden, Ease::In}, {after + kRowSeconds, kRowShown, Ease::OutBack}});
    return clip.Event(after, "CreateDecorations");
}

}  // namespace

void DecorationMenus(Node bar, DecorationsMenuScript& menu) {
    // The small decorations need no separate thumbnails, so their groups consist of a sheet alone.
    menu.Pearls = {Sheet("cotton/decorations/pearls")};
    menu.FruitsCakes = {Sheet("cotton/decorations/fruits_cakes")};
    menu.HeartsFlowers = {Sheet("cotton/decorations/hearts_flowers")};
    menu.CottonBagSpites = LargeItems("bags", kBags);
    menu.BowSpites = {Sheet("cotton/decorations/bows")};
    menu.ToysSpites = {Sheet("cotton/decorations/toys")};
    menu.BackgroundSpites = LargeItems("backgrounds", kBackgrounds);

    // The shelf runs on behind the tray, so that no gap opens as the row bounces.
    const Node shelf = bar.Group("Row").Hidden();
    shelf.Panel("Shelf", "common/shelf_panel", {kScreenSize.x + 16, 380}, {64, 64}).At(0, -100).TakesHits();
    const ScrollingTiles row = TileRow(shelf);
    // The holder is hidden, so the blank tiles stay out of view for as long as they are kept in
    // it.
    const Node spares = bar.Group("HiddenButtonsHolder").Hidden();
    for (int n = 0; n < kMostItems; ++n) Tile(spares, "Item", {}, TileLook::Sky);
    menu.scrollRect = row.window;
    menu.DecorationsButtonsHolder = row.content;
    menu.HiddenButtonsHolder = spares;

    // The clips reach the tray, its button sets and the hint by paths that begin with this name,
    // so it cannot be changed here alone.
    const Node footer = Tray(bar, "UIFooterHolder1");
    GroupButtons(footer, 1, 1, 3, menu);
    GroupButtons(footer, 2, 4, 7, menu);
    // The group is mirrored top to bottom, and the clips move that same group, so the hand stays
    // mirrored wherever it is sent.
    BusyHand(footer.Group("Hint").Scale(1, -1), "Hand");

    // ShowDecorationsBottom and ShowDecorationsBottom1 differ only in the hint. Of the two Top
    // states, the one with Hide in its name is for a row already on show, which has to go down
    // before it is refilled.
    bar.Animate()
        .State("Hidden",
               Clip().On(footer).With(Parked({0, -500})).On("UIFooterHolder1/Hint").Show({{0, false}}))
        .State("ShowDecorationsBottom", ShowMenu(1, true))
        .State("ShowDecorationsBottom1", ShowMenu(1, false))
        .State("ShowDecorationsBottom2", ShowMenu(2, true))
        .State("ShowDecorationsTop", ShowRow(0))
        .State("HideAndShowDecorationsTop", ShowRow(0.2f));
}

}  // namespace playhouse::cotton
