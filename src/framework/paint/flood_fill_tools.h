#pragma once

#include "framework/paint/paint_surface.h"

/// Fills of the area around a seed with the paint colour. A seed that is protected or outside the drawing
/// fills nothing. All but `FloodFill` make the filled area the lock area.
namespace playhouse::FloodFillTools {

/// The drawing's pixels of exactly the seed's colour.
void FloodFill(int x, int y, PaintSurface& surface);

/// The pixels where the mask image has exactly the seed's colour.
void FloodFillMaskOnly(int x, int y, PaintSurface& surface);

/// As the two above, with colours within `paintThreshold` of the seed's.
void FloodFillWithTreshold(int x, int y, PaintSurface& surface);
void FloodFillMaskOnlyWithThreshold(int x, int y, PaintSurface& surface);

/// The smart fill, for which the drawing is its own mask.
void FloodFillAutoMaskWithThreshold(int x, int y, PaintSurface& surface);

/// The fill that `useThreshold` and `useMaskLayerOnly` choose.
void FillBySettings(int x, int y, PaintSurface& surface);

}  // namespace playhouse::FloodFillTools
