#pragma once

#include "content/common/furniture.h"
#include "framework/capture/capture_image.h"

namespace playhouse::slushy {

// The one cup that goes through four scenes. Each stacks the parts that it needs, in this order.

inline constexpr float kCupFoot = -242;
inline constexpr Vec2 kCupSize{512, 512};
/// The inside of the cup and of its lid.
inline constexpr Vec2 kSlushWindowSize{512, 720};

/// Lays a coaster, and returns the "Cup" on it, which has only its back wall. Its origin is its middle.
Node CupOnCoaster(Node parent, Vec2 place, float scale = 1);
/// "StrawCup".
Node StrawInCup(Node cup);
/// The mask that the slush shows through.
Node SlushWindow(Node cup);
/// "Slush", standing on the window's floor.
Node PouredSlush(Node window);
/// "Heap", the snowy top of a full cup, which grows from its foot. Its place is from the window's middle.
Node SlushHeap(Node parent, Color color);
/// "Front", which later scenes replace with the picture of the decorated cup.
Node CupFront(Node cup);
Node CupLid(Node cup);

/// The cup slides on from the left, and waits there before it does.
Clip CupArriving();
Clip CupWaiting();
/// A jump for joy.
Clip CupHopping();

/// Sets up the camera that photographs a copy, far off the screen. The copy goes in its `SC_CupImageRect`.
CaptureImage& PhotoStudio(const Stage& stage, Vec2 pictureSize);

}  // namespace playhouse::slushy
