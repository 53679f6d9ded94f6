#pragma once

#include <functional>

#include "platform/render/draw_list.h"

namespace playhouse {

class Graphic;

/// Which graphics a drawing shows; masks still cut what it shows, whether their own graphic shows or not.
using GraphicTest = std::function<bool(const Graphic&)>;

/// Draws every running graphic under a canvas: the canvases in their order, each in the order of its tree.
/// With `shown`, only the graphics that pass it, as a look at what some of them add to the screen needs.
void DrawCanvases(DrawList& list, const GraphicTest& shown = {});

}  // namespace playhouse
