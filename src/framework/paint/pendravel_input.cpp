/*
 * Carries input to the painter once a frame and then shows what was painted. Screen points become
 * pixel positions through a ray that has to meet this very object. Single stamps and mask tests
 * use the same ray, but do not pass through the painter.
 */
#include "framework/paint/pendravel.h"

namespace playhouse {
namespace {

PaintTouch::Phase PhaseOf(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: return PaintTouch::Phase::Began;
        case TouchPhase::Moved: return PaintTouch::Phase::Moved;
        case TouchPhase::Stationary: return PaintTouch::Phase::Stationary;
        // Leaves the switch for the return below, so a value that is none of those listed also
        // counts as ended.
        case TouchPhase::Ended: break;
    }
    return PaintTouch::Phase::Ended;
}

}  // namespace

void Pendravel::OnFrame() {
    // Switching drawing off in mid-stroke still records the part already painted.
    if (!drawEnabled) return FinishStroke();
    multitouchEnabled ? TouchPaint() : MousePaint();
    UpdateTexture();
}

void Pendravel::MousePaint() {
    const std::vector<Touch>& touches = Input().touches();
    // With two or more touches the painter is not called, so an open stroke stays open during such
    // frames.
    if (touches.size() > 1) return;

    PaintPointer pointer{.wentDown = Input().pointerPressed(), .held = Input().pointerHeld()};
    if (pointer.held) {
        pointer.moving = touches.front().phase != TouchPhase::Stationary;
        // `raySource` has to be set when `useAlternativeRay` is on.
        pointer.hit =
            HitAt(useAlternativeRay ? WorldToScreen(raySource->position()) : Input().pointerPosition());
    }
    painter_.MousePaint(pointer);
}

void Pendravel::TouchPaint() {
    std::vector<PaintTouch> touches;
    for (const Touch& touch : Input().touches()) {
        // Touches that miss are passed on too, with an empty hit, because the painter has to see a
        // finger end even outside the drawing.
        touches.push_back({touch.finger, PhaseOf(touch), HitAt(touch.position)});
    }
    painter_.TouchPaint(touches);
}

PaintHit Pendravel::HitAt(Vec2 screenPoint) const {
    const std::optional<RayHit> hit = Physics().Raycast(screenPoint, paintLayerMask);
    // The addresses are compared, so a hit on another object counts as a miss.
    if (!hit || &hit->target->object() != &object()) return {};
    return PixelAt(hit->uv);
}

std::optional<UStep> Pendravel::ImmediateDraw(const Object& immediateDrawPoint) {
    // The open stroke is recorded first, so that it comes before this stamp in the undo list.
    FinishStroke();
    const Vec2 screenPoint = WorldToScreen(immediateDrawPoint.position());
    const PaintHit hit = HitAt(screenPoint);
    if (!hit) {
        // The second cast serves the message alone: it tells a hit on something else from no hit.
        log(Physics().Raycast(screenPoint, paintLayerMask) ? "HIT SOME OTHER COLLIDER"
                                                           : "WENT OUTSIDE COLLIDER");
        return {};
    }
    if (drawMode == DrawMode::CustomBrush) log("Drawing custom brush from immediate draw");

    UStep step(StepType::ImmediateStamp);
    step.SetStepPropertiesFromEngine(*this);
    // The position is cut to whole pixels, so 12.7 becomes 12.
    step.drawCoordinates.push_back({glm::ivec2(*hit), StampOf(*this, VectorBrush::Circle)});
    step.Draw(*this);
    UpdateTexture();
    // The step has been drawn but not recorded; adding it to the undo list is up to the caller.
    return step;
}

bool Pendravel::IsRaycastInsideMask(Vec2 screenPoint) const {
    const PaintHit hit = HitAt(screenPoint);
    // Without a lock mask the answer is no, even for a point on the drawing.
    return hit && lockMaskPixels &&
           lockMaskPixels->IsOpen(static_cast<int>(hit->x), static_cast<int>(hit->y));
}

}  // namespace playhouse
