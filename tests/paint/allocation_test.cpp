// The address sanitizer has an operator new of its own, which is worth more than this count.
#ifndef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>

#include "framework/paint/bitmap_brushes_tools.h"
#include "framework/paint/vector_brushes_tools.h"
#include "tests/paint/grid.h"
#include "tests/support/counted_heap.h"

namespace playhouse {
namespace {

using namespace BitmapBrushesTools;
using namespace VectorBrushesTools;
using counted_heap::allocations;

// The line runs from left of the 64 x 64 surface to a point past its right edge, so the walk also
// meets pixels outside it. Mode and switches are the caller's to set beforehand.
void UseEveryStampAndLine(PaintSurface& surface) {
    for (const auto stamp :
         {DrawCustomBrush2, DrawCircle, DrawPatternCircle, DrawRectangle, DrawPatternRectangle})
        stamp(30, 30, surface);
    for (const auto line : {DrawLineWithBrush, DrawLine, DrawLineWithPattern, DrawLineWithVectorBrush})
        line({-5, 3}, {70, 60}, surface);
    DrawLineBrush({-5, 3}, {70, 60}, {6, grid::kBlue, surface.patternBrushBytes.get()}, surface);
}

TEST(Brushes, AllocateNothing) {
    const long atFirst = allocations;
    PaintSurface surface;
    surface.pixels = surface.maskPixels = Pixels(64, 64, grid::kWhite);
    surface.customBrushBytes = surface.patternBrushBytes = grid::Image({"RB", "BR"});
    surface.customBrushWidth = surface.customBrushHeight = surface.brushSize = 8;
    // Done before the second reading of the counter, so that what the lock area takes is not held
    // against the brushes, which need it once useLockArea is on.
    surface.CreateAreaLockMask(30, 30);
    // Without a working counter both readings would be equal and the last check would pass while
    // proving nothing.
    ASSERT_GT(allocations, atFirst) << "Allocations are not being counted";

    const long before = allocations;
    for (const BrushProperties mode : {BrushProperties::Clear, BrushProperties::Default,
                                       BrushProperties::Simple, BrushProperties::Pattern}) {
        // The low four bits are the four switches: 5 is binary 0101, so additive colours and the
        // lock area are on and the other two off.
        for (int switches = 0; switches < 16; ++switches) {
            surface.brushMode = mode;
            surface.useAdditiveColors = switches & 1;
            surface.useCustomBrushAlpha = switches & 2;
            surface.useLockArea = switches & 4;
            surface.canDrawOnBlack = switches & 8;
            UseEveryStampAndLine(surface);
        }
    }
    EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace playhouse

#endif
