#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

#include "framework/paint/brush_settings.h"

namespace playhouse {

/// A drawing in memory with the brush that paints on it. It knows nothing of scenes or input.
struct PaintSurface : BrushSettings {
    Pixels pixels;
    Pixels maskPixels;                ///< Read as if it had the drawing's width, whatever its own size.
    Pixels undoPixels;                ///< The drawing before any step of the history.
    bool textureNeedsUpdate = false;  ///< `pixels` changed since it was last shown.
    std::function<void(std::string_view)> log = [](std::string_view) {};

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
