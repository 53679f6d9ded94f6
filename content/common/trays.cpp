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
    looks.plainLook = TileSprite(look);
    looks.chosenLook = TileSprite(TileLook::Chosen);
    looks.lockedLook = TileSprite(TileLook::Locked);
    return tile;
}

Node Tray(Node parent, std::string name) {
    return parent.Picture(std::move(name), "common/tray").At(kTrayPlace).TakesHits();
}

ScrollingTiles TileRow(Node parent, float width) {
    const Node window = parent.ScrollRow("ScrollRect", {width - 2 * kArrowRoom, kTileSize.y}, 0);
    const Node content = window["Content"].Anchor(0, 0.5f).Pivot(0, 0.5f).At(0, 0);

    // A tile's picture has a margin for its shadow, so neighbours overlap.
    GridLayout& grid = content.Add<GridLayout>();
    grid.cellSize = kTileSize;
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
