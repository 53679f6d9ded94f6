/*
 * Counts the active children into cells from the top-left corner, inactive ones leaving no gap,
 * and can then fit the object's size around them.
 */
#include "platform/ui/grid_layout.h"

#include <glm/common.hpp>

namespace playhouse {

void GridLayout::Arrange() {
    const int perLine = std::max(count, 1);
    Vec2 extent{0};
    int index = 0;
    for (const auto& child : object().childList()) {
        if (!child->activeSelf()) continue;
        const int along = index % perLine, line = index / perLine;
        const Vec2 cell = fixed == Fixed::Columns ? Vec2(along, line) : Vec2(line, along);
        const Vec2 corner = padding + cell * (cellSize + spacing);  // Rightwards and downwards.

        child->anchorMin = child->anchorMax = {0, 1};
        child->sizeDelta = cellSize;
        // Anchored at the top left with y upwards, a first cell of 100 by 50 without padding puts
        // a centred pivot at (50, -25).
        child->anchoredPosition = Vec2(corner.x, -corner.y - cellSize.y) + child->pivot * cellSize;
        extent = glm::max(extent, corner + cellSize + padding);
        ++index;
    }
    if (fitToCells) object().sizeDelta += extent - object().size();
}

}  // namespace playhouse
