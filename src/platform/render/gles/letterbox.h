#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace playhouse {

/// The bands beside the screen, or above and below it, in a window of another shape: soft plum pinstripes,
/// and a lighter rim that frames the screen. Everything is in the window's pixels, y up.
namespace letterbox {

/// A rectangle of one colour.
struct Patch {
    Rect area;
    Color color;
};

/// What is painted over the backdrop outside `viewport`, from the back to the front. None when the screen
/// fills the window.
std::vector<Patch> Patches(Vec2 window, const Rect& viewport);

/// Paints them with scissored clears: opaque, with no picture and no blending. What costs is their area.
void Paint(Vec2 window, const Rect& viewport);

}  // namespace letterbox
}  // namespace playhouse
