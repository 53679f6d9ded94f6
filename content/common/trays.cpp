/*
 * Builds a shelf's row of tiles: buttons with interchangeable looks and badges, a masked window
 * that scrolls them, and arrows at its ends. TileRow makes the window first, then the fading ends
 * and the grid of its content, and last the arrows, which need the window to act on. It makes no
 * tiles itself; the caller adds them to the returned content.
 */
#include "content/common/trays.h"

#include "content/common/buttons.h"
#include "content/common/motions.h"

namespace playhouse {
namespace {

constexpr Vec2 kTileSize{160, 184};
constexpr Vec2 kBadgePlace{42, 50};
/// What an arrow takes from each end of a row.
constexpr float kArrowRoom = 116;
constexpr float kArrowFromEdge = 66;

void Arrow(Node parent, std::string name, Icon icon, float x, ArrowScroller& arrows, ArrowScroller::Way way) {
    RoundButton(parent, std::move(name), icon)
        .At(x, 0)
        .Scale(0.76f)
        .On(Gesture::Down, arrows, &ArrowScroller::ButtonPointerDown, way)
        .On(Gesture::Up, arrows, &ArrowScroller::ButtonPointerUp);
}

Rect WorldRect(const Object& object) {
    // Converting just two corners gives a proper rectangle only while the object is neither turned
    // nor mirrored.
    return {object.toWorld() * object.rect().min, object.toWorld() * object.rect().max};
}

/// Tiles fade out at an end of the window beyond which more of them lie, rather than being cut there, so that
/// the row is seen to go on. The window's picture is its mask.
void FadeHiddenEnds(Node window, Node content) {
    // One pixel in world units, so that rounding at a row's end does not count as a hidden tile.
    constexpr float kSlack = 1 / kPixelsPerUnit;
    // The sheet is fetched once, when the closure is made, and not in each frame.
    window.EachFrame([window, content, looks = Sheet("common/row_window")] {
        const Rect shown = WorldRect(window), row = WorldRect(content);
        const bool hiddenLeft = row.min.x < shown.min.x - kSlack;
        const bool hiddenRight = row.max.x > shown.max.x + kSlack;
        // The index is 0 with nothing hidden, 1 for the left, 2 for the right and 3 for both, so
        // the sheet must hold its four masks in that order.
        window.Get<Image>().sprite = looks.at(hiddenLeft + 2 * hiddenRight);
    });
}

}  // namespace

Sprite TileSprite(TileLook look) {
    return {"common/tiles", static_cast<int>(look)};
}

Node Tile(Node parent, std::string name, Sprite picture, TileLook look) {
    const Node tile = parent.Button(std::move(name), TileSprite(look));
    tile.Picture("Picture", std::move(picture)).Fit(108, 108);
    tile.Picture("VideoBadge", "common/badge/video").At(kBadgePlace).Plays(Pulse()).Hidden();
    tile.Picture("GemBadge", "common/badge/gem").At(kBadgePlace).Plays(Pulse()).Hidden();

    ItemTile& looks = tile.Add<ItemTile>();
    // The tile keeps the look it was made with as its plain one, so a Sky tile can go back to Sky;
    // the other two looks are the same for all tiles.
    looks.plainLook = TileSprite(look);
    looks.chosenLook = TileSprite(TileLook::Chosen);
    looks.lockedLook = TileSprite(TileLook::Locked);
    return tile;
}

Node Tray(Node parent, std::string name) {
    return parent.Picture(std::move(name), "common/tray").At(kTrayPlace).TakesHits();
}

ScrollingTiles TileRow(Node parent, float width) {
    // A width of 720 leaves a window of 488, whose edges are at 244 to either side; the arrows go
    // to 294, outside it.
    const Node window = parent.ScrollRow("ScrollRect", {width - 2 * kArrowRoom, kTileSize.y}, 0);
    // Anchored and pivoted at its left edge, the content grows to the right as tiles are added,
    // and the first tile stays in place.
    const Node content = window["Content"].Anchor(0, 0.5f).Pivot(0, 0.5f).At(0, 0);
    FadeHiddenEnds(window, content);

    // A tile's picture has a margin for its shadow, so neighbours overlap.
    GridLayout& grid = content.Add<GridLayout>();
    grid.cellSize = kTileSize;
    // This is negative: a pitch of 150 less a tile width of 160 gives -10.
    grid.spacing = {kTilePitch - kTileSize.x, 0};
    grid.fixed = GridLayout::Fixed::Rows;
    grid.fitToCells = true;

    ArrowScroller& arrows = ScrollArrows(parent, window, width / 2 - kArrowFromEdge);
    return {window, content, parent["ButtonScrollPrev"], parent["ButtonScrollNext"], arrows};
}

ArrowScroller& ScrollArrows(Node parent, Node window, float reach) {
    ArrowScroller& arrows = window.Add<ArrowScroller>();
    arrows.scrollRect = window;
    Arrow(parent, "ButtonScrollPrev", Icon::Left, -reach, arrows, ArrowScroller::Way::MoveLeft);
    Arrow(parent, "ButtonScrollNext", Icon::Right, reach, arrows, ArrowScroller::Way::MoveRight);
    return arrows;
}

}  // namespace playhouse
