#pragma once

#include <cstdint>
#include <memory>

#include "framework/paint/lock_mask.h"
#include "platform/render/pixels.h"

namespace playhouse {

/// What a press paints: a vector shape, the bitmap brush, a fill, or a patterned vector shape.
enum class DrawMode { Default, CustomBrush, FloodFill, Pattern };

/// Where a stamp's colour comes from: `clearColor`, `paintColor`, the brush image itself, or the pattern.
enum class BrushProperties { Clear, Default, Simple, Pattern };

enum class VectorBrush { Circle, Rectangular };

/// A brush or pattern image; it never changes, so the undo steps drawn with it can share it.
using BrushImage = std::shared_ptr<const Pixels>;

/// Everything that decides what a stamp does. Cheap to copy: each undo step keeps its own.
struct BrushSettings {
    DrawMode drawMode = DrawMode::CustomBrush;
    BrushProperties brushMode = BrushProperties::Default;
    Rgba paintColor{255, 0, 0, 255};
    Rgba clearColor{255, 255, 255, 255};

    VectorBrush vectorBrushType = VectorBrush::Circle;
    int brushSize = 24;        ///< A circle's radius; also sets how far apart a line's stamps fall.
    int customBrushWidth = 0;  ///< With the height, the size of a rectangle.
    int customBrushHeight = 0;
    BrushImage customBrushBytes;
    BrushImage patternBrushBytes;    ///< Tiles the drawing from its origin.
    bool connectBrushStokes = true;  ///< Fast moves are joined by a line.

    bool useAdditiveColors = true;    ///< Stamps blend in, rather than replace.
    bool useCustomBrushAlpha = true;  ///< The brush image's alpha is the blend factor, or the cut-off.
    float brushAlphaStrength = 0.5f;  ///< Scales every other blend factor.
    bool canDrawOnBlack = true;

    bool useLockArea = false;  ///< Paint only where `lockMaskPixels` is open: nowhere until there is one.
    std::shared_ptr<const LockMask> lockMaskPixels;
    bool useMaskImage = false;
    bool useMaskLayerOnly = false;  ///< Fills follow the mask image instead of the drawing.
    bool useThreshold = false;      ///< Fills accept colours within `paintThreshold` on each channel.
    std::uint8_t paintThreshold = 128;
    bool useSmartFloodFill = false;

    bool isLinePaint = false;  ///< Strokes are unbroken lines with an edge.
    bool isPatternLine = false;
    int lineEdgeSize = 0;
    BrushImage lineEdgePattern;

    /// Outlines are black, and some brushes must leave them.
    bool Protects(Rgba pixel) const {
        return !canDrawOnBlack && pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a != 0;
    }
};

}  // namespace playhouse
