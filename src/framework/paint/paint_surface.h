#pragma once

#include <algorithm>
#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>

#include "framework/paint/brush_settings.h"

namespace playhouse {

/// The rows [first, last) of a drawing that have changed.
struct ChangedRows {
    int first = 0, last = 0;

    bool empty() const { return first >= last; }
    void Add(int row) {
        first = empty() ? row : std::min(first, row);
        last = empty() ? row + 1 : std::max(last, row + 1);
    }
};

/// A drawing in memory with the brush that paints on it. It knows nothing of scenes or input.
struct PaintSurface : BrushSettings {
    Pixels pixels;
    Pixels maskPixels;                ///< Read as if it had the drawing's width, whatever its own size.
    Pixels undoPixels;                ///< The drawing before any step of the history.
    bool textureNeedsUpdate = false;  ///< `pixels` changed since it was last shown, anywhere.
    ChangedRows changedRows;          ///< Those that brushes changed since the drawing was last shown.
    std::function<void(std::string_view)> log = [](std::string_view) {};

    /// A row that a brush paints on. Showing the drawing then copies only the rows so changed, which for a
    /// stroke is a small share of the picture.
    std::span<Rgba> EditRow(int y) {
        changedRows.Add(y);
        return pixels.Row(y);
    }

    int texWidth() const { return pixels.width(); }
    int texHeight() const { return pixels.height(); }
    BrushSettings& brush() { return *this; }
    const BrushSettings& brush() const { return *this; }

    /// The position in pixels of a texture coordinate; 1 still lies in the last pixel.
    glm::vec2 PixelAt(glm::vec2 uv) const;

    /// Opens to paint the area of like colour around a seed, and locks the rest. A seed that is
    /// outside the drawing or protected leaves the lock area as it was.
    void CreateAreaLockMask(int x, int y);

    void CopyUndoPixels(Pixels& destination) const { destination = undoPixels; }
};

}  // namespace playhouse
