/*
 * Builds the sliding trays from which the player picks a stencil or an ink. Both start from
 * SlidingTray, which supplies the motion, and then MenuRow fills them with numbered tiles that
 * report to the tray's own menu component. The menu's data, its stencil sheet or its colours, is
 * set before the tiles are made. Finished trays are handed to the salon, which holds them as
 * animators.
 */
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/tattoo/scenes/salon_parts.h"
#include "games/tattoo/salon_menus.h"

namespace playhouse::tattoo {
namespace {

/// Each has some red in it, since red is what the laser looks for. The first is the red that the machine
/// holds until an ink is chosen, so that it can be chosen again.
constexpr std::array<Color, InkMenuScript::kInkCount> kInks{
    Rgb(0xFF0000), Rgb(0x4FB8FF), Rgb(0xFFD445), Rgb(0x7EDB3C), Rgb(0xFF9838), Rgb(0xA56BF5),
    Rgb(0x8FA0FF), Rgb(0x5FE6C8), Rgb(0xFFC2DC), Rgb(0x3F6FF0), Rgb(0xFFF27A), Rgb(0x3DB86B),
    Rgb(0xFF9A7C), Rgb(0xD9C4FF), Rgb(0xD93FC8), Rgb(0x36C2D6), Rgb(0xC6F05A), Rgb(0xB5703F),
    Rgb(0xA8E4FF), Rgb(0x7040C8), Rgb(0xFFFFFF), Rgb(0x4A4690)};

/// Gives the menu its row, with as many empty tiles.
ScrollingTiles MenuRow(SalonMenu& menu, TattooSalonGameplay& salon, int count, TileLook look) {
    const ScrollingTiles row = TileRow(menu.object());
    row.arrows.whileHeld = [] { PlaySound(&TattooSoundManager::ButtonClick2); };
    for (int number = 1; number <= count; ++number) {
        // Numbers start at 1, both in the tile's name and in what the click passes on. StencilTray
        // looks up "Button1" by that name.
        Tile(row.content, fmt::format("Button{}", number), {}, look)
            .OnClick(menu, &SalonMenu::ButtonSelectDecoration, number);
    }
    menu.gameplay = salon;
    menu.ButtonsHolder = row.content;
    return row;
}

}  // namespace

Node SlidingTray(Node menus, std::string name) {
    constexpr Vec2 kAway{0, -230};
    constexpr float kSeconds = 0.25f;
    const Node tray = Tray(menus, std::move(name));
    // "Hide" can be reached only from "Show". A tray that waits in "Away" with bShow false
    // therefore stays put, and does not play a slide out that nobody asked for.
    tray.Animate()
        .State("Away", Parked(kAway))
        .State("Show", SlideIn(kAway, kSeconds))
        .State("Hide", SlideOut(kAway, kSeconds))
        .When(BoolIs("bShow", true), "Show")
        .Add({.from = "Show", .to = "Hide", .when = BoolIs("bShow", false)});
    return tray;
}

void StencilTray(Node menus, TattooSalonGameplay& salon, SalonGuide& guide) {
    const Node tray = SlidingTray(menus, "TattooButtonsHolder");
    auto& menu = tray.Add<DecorationsMenuScript_Girl>();
    menu.tattoos = Sheet("tattoo/salon/stencils", kStencilCount);
    guide.firstStencil = MenuRow(menu, salon, kStencilCount, TileLook::Sky).content["Button1"];
    salon.ButtonsHolderAnim = tray;
}

void InkTray(Node menus, TattooSalonGameplay& salon) {
    const Node tray = SlidingTray(menus, "InkButtonsHolder").Hidden();
    auto& menu = tray.Add<InkMenuScript>();
    menu.InkColors = kInks;
    const ScrollingTiles row = MenuRow(menu, salon, InkMenuScript::kInkCount, TileLook::Plain);
    row.arrows.pace = ArrowScroller::ButtonsASecond(4);
    // This must follow MenuRow, which makes the tiles. Each tile's picture becomes the patch of
    // ink, and the bottle is its child, so it is placed relative to the patch.
    for (const Ref<Object>& tile : row.content->children()) {
        const Node ink = Node(*tile)["Picture"].Size(92, 82).At(0, -12);
        ink.Get<Image>().sprite = "tattoo/salon/ink_colour";
        ink.Picture("Bottle", "tattoo/salon/ink_bottle").At(0, 16);
    }
    salon.InkHolderAnim = tray;
}

}  // namespace playhouse::tattoo
