#pragma once

#include <string>

#include "games/common/arrow_scroller.h"
#include "games/common/item_tile.h"

namespace playhouse {

inline constexpr float kTilePitch = 150;
inline constexpr Vec2 kTrayPlace{0, -596};

/// The looks of a tile, in the order of their sheet. `Sky` is for pale things.
enum class TileLook { Plain, Chosen, Locked, Sky };

Sprite TileSprite(TileLook look);

/// A button with an `ItemTile`, and the children "Picture", "VideoBadge" and "GemBadge". Both badges are
/// hidden; whichever sprite the picture is given, it fits the tile.
Node Tile(Node parent, std::string name, Sprite picture, TileLook look = TileLook::Plain);

/// The shelf along the bottom of the screen, which stops fingers. Tiles stand on it at y = 0.
Node Tray(Node parent, std::string name);

/// What `TileRow` made.
struct ScrollingTiles {
    Node window;   ///< "ScrollRect".
    Node content;  ///< "ScrollRect/Content", which lines up its children and grows to hold them.
    Node leftArrow, rightArrow;
    ArrowScroller& arrows;
};

/// A row that is swiped, or scrolled by holding "ButtonScrollPrev" or "ButtonScrollNext" at its ends.
///
///     ScrollingTiles row = TileRow(Tray(canvas, "Toppings"));
///     row.arrows.glides = true;
///     for (const Sprite& topping : Sheet("slushy/candies")) Tile(row.content, "Topping", topping);
ScrollingTiles TileRow(Node parent, float width = kScreenSize.x);

/// Adds the two arrows, `reach` to either side of the parent's centre, to a row of any other kind.
ArrowScroller& ScrollArrows(Node parent, Node window, float reach);

}  // namespace playhouse
