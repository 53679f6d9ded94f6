#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "framework/paint/u_step.h"

namespace playhouse {

/// Where the paint ray met the drawing, in pixels; nothing when it missed.
using PaintHit = std::optional<glm::vec2>;

/// The single pointer during one frame.
struct PaintPointer {
    bool wentDown = false;
    bool held = false;
    bool moving = false;  ///< It is one finger, and not at rest.
    PaintHit hit;
};

/// One of several fingers during one frame.
struct PaintTouch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int fingerId = 0;
    Phase phase = Phase::Began;
    PaintHit hit;
};

/// Turns what the fingers did, frame by frame, into strokes on a surface.
class Painter {
public:
    static constexpr int kMaxFingers = 20;  ///< A finger whose id is this or more is ignored.

    /// `strokeFinished` gets each stroke as an undo step.
    Painter(PaintSurface& surface, std::function<void(UStep)> strokeFinished)
        : surface_(surface), strokeFinished_(std::move(strokeFinished)) {}

    void MousePaint(const PaintPointer& pointer);
    void TouchPaint(std::span<const PaintTouch> touches);

    /// Ends the stroke under way, if any. What is painted next is not joined to it.
    void FinishStroke();

private:
    void MovePointer(const PaintPointer& pointer);
    void LockAreaAround(glm::ivec2 seed);
    void MoveTouch(int fingerId, glm::vec2 position);

    bool IsFastMove(glm::vec2 from, glm::vec2 to) const;
    void Paint(const StrokePoint& point, int fingerId = 0);
    void CloseStep();

    PaintSurface& surface_;
    std::function<void(UStep)> strokeFinished_;
    std::optional<UStep> drawUndoStep_;

    bool wentOutside_ = true;  ///< The pointer's next hit starts afresh.
    glm::vec2 pixelUV_{};
    std::array<PaintHit, kMaxFingers> pixelUVs_{};
};

}  // namespace playhouse
