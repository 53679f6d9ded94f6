#pragma once

#include "platform/scene/object.h"

namespace playhouse {

/// Keeps its object's active children in equal cells, from the top-left corner, sizing each to its cell.
class GridLayout : public Component {
public:
    enum class Fixed { Columns, Rows };

    Vec2 cellSize{0};
    Vec2 spacing{0};
    Vec2 padding{0};
    /// With fixed columns the cells fill row by row; with fixed rows, column by column.
    Fixed fixed = Fixed::Columns;
    int count = 1;
    /// Resizes the object to hold its cells, as the content of a scroll view should.
    bool fitToCells = false;

    /// Happens by itself when the grid is switched on and late in each frame.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

}  // namespace playhouse
