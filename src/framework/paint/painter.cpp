/*
 * Collects pointer or finger positions into one open undo step and draws each point as it arrives.
 * The first point opens the step with the brush settings of that moment, and closing it passes it
 * to `strokeFinished_`. Remembered positions, one for the pointer and one for each finger, decide
 * where a point is joined from and whether the move was fast.
 */
#include "framework/paint/painter.h"

#include <glm/geometric.hpp>
#include <utility>

#include "framework/paint/flood_fill_tools.h"

namespace playhouse {
namespace {

StepType StepTypeOf(const BrushSettings& brush) {
    // The line flag wins over the draw mode, which may still hold the value of an earlier brush.
    if (brush.isLinePaint) return StepType::LineStroke;
    switch (brush.drawMode) {
        case DrawMode::CustomBrush: return StepType::BitmapStroke;
        case DrawMode::FloodFill: return StepType::Fill;
        default: return StepType::VectorStroke;
    }
}

}  // namespace

void Painter::MousePaint(const PaintPointer& pointer) {
    // A new press gets a step of its own, even if the last one was never seen to end.
    if (pointer.wentDown) FinishStroke();
    if (pointer.hit && (pointer.wentDown || pointer.held)) {
        MovePointer(pointer);
    } else {
        wentOutside_ = true;
    }
    if (!pointer.held) FinishStroke();
}

void Painter::MovePointer(const PaintPointer& pointer) {
    // After a miss or a finished stroke the old position is the hit itself, so no line is drawn
    // across the gap. The exchange lowers the flag in the same go.
    const glm::vec2 pixelUVOld = std::exchange(wentOutside_, false) ? *pointer.hit : pixelUV_;
    pixelUV_ = *pointer.hit;

    // At rest, only fills and colour that builds up are applied again.
    const bool repeats = surface_.useAdditiveColors || surface_.drawMode == DrawMode::FloodFill;
    if (pixelUV_ == pixelUVOld && !pointer.wentDown && !repeats) return;
    if (surface_.isLinePaint) return Paint({.at = pixelUV_, .joinedFrom = pixelUVOld});

    StrokePoint point{.at = pixelUV_, .stamp = StampOf(surface_, surface_.vectorBrushType)};
    if (surface_.connectBrushStokes && pointer.moving && IsFastMove(pixelUVOld, pixelUV_)) {
        point.joinedFrom = pixelUVOld;
    }
    Paint(point);
}

void Painter::TouchPaint(std::span<const PaintTouch> touches) {
    using enum PaintTouch::Phase;
    for (const auto& [fingerId, phase, hit] : touches) {
        // The id is used as an index into `pixelUVs_`, so it has to be from 0 to 19.
        if (fingerId < 0 || fingerId >= kMaxFingers) continue;
        if (phase == Began) {
            pixelUVs_[fingerId].reset();
            if (!hit) return;
            if (surface_.useLockArea) LockAreaAround(*hit);
        }
        if (hit && (phase == Began || phase == Moved)) MoveTouch(fingerId, *hit);
        // Fingers share one step, so lifting one closes it for the others too. Their positions are
        // kept, and their next point opens a new step that still joins up.
        if (phase == Ended) CloseStep();
    }
    if (touches.empty()) FinishStroke();
}

void Painter::LockAreaAround(glm::ivec2 seed) {
    CloseStep();  // A step is drawn again with the one lock area that it began with.
    surface_.CreateAreaLockMask(seed.x, seed.y);
}

void Painter::MoveTouch(int fingerId, glm::vec2 position) {
    // A finger without a remembered position is joined from where it is now, a distance of 0 that
    // never counts as fast.
    const glm::vec2 previous = std::exchange(pixelUVs_[fingerId], position).value_or(position);
    if (surface_.isLinePaint) return Paint({.at = position, .joinedFrom = previous}, fingerId);

    const bool patterned = surface_.drawMode == DrawMode::Pattern;
    const StampTool stamp = StampOf(surface_, patterned ? VectorBrush::Circle : surface_.vectorBrushType);
    Paint({position, stamp});
    if (IsFastMove(previous, position)) {
        Paint({position, surface_.drawMode == DrawMode::FloodFill ? FloodFillTools::FillBySettings : stamp});
    }
}

void Painter::FinishStroke() {
    CloseStep();
    wentOutside_ = true;
    pixelUVs_.fill(std::nullopt);
}

void Painter::CloseStep() {
    // The member is emptied before the callback runs, so a call to `FinishStroke` from there finds
    // no step to hand over twice.
    if (auto step = std::exchange(drawUndoStep_, std::nullopt)) strokeFinished_(std::move(*step));
}

bool Painter::IsFastMove(glm::vec2 from, glm::vec2 to) const {
    // With a brush size of 10, a move of 12 pixels is fast and one of exactly 10 is not.
    return glm::distance(from, to) > static_cast<float>(surface_.brushSize);
}

void Painter::Paint(const StrokePoint& point, int fingerId) {
    // The settings are taken once, when the step opens; later points reuse them.
    if (!drawUndoStep_) drawUndoStep_.emplace(StepTypeOf(surface_)).SetStepPropertiesFromEngine(surface_);

    drawUndoStep_->drawCoordinates.push_back(point);
    if (surface_.isLinePaint) drawUndoStep_->AddTouchCoordinate(fingerId);
    // The point has to be in the list already, since it is drawn by its index. Earlier points are
    // not drawn again.
    drawUndoStep_->DrawPoint(drawUndoStep_->drawCoordinates.size() - 1, surface_);
}

}  // namespace playhouse
