#pragma once

#include "platform/render/draw_list.h"

namespace playhouse {

/// Draws every running graphic under a canvas: the canvases in their order, each in the order of its tree.
void DrawCanvases(DrawList& list);

}  // namespace playhouse
