/*
 * Undo works here by drawing again, not by keeping a picture for each step. A new step is recorded
 * after its paint is on the surface, and at intervals the pixels are written out as a snapshot.
 * Undo takes the newest step off, goes back to the newest snapshot or the base image, and draws
 * the steps after it once more. Redo draws a step and pushes it as if it were new. The length of
 * the snapshot list is also the number of the newest file, so list and folder have to change
 * together.
 */
#include "framework/paint/paint_history.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace playhouse {
namespace {

/// Holds a flag up for as long as it lives, even past an exception.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

// The stack must hold something, since `back()` of an empty vector is undefined. Undo and redo
// both test for that first.
UStep Pop(std::vector<UStep>& stack) {
    UStep top = std::move(stack.back());
    stack.pop_back();
    return top;
}

std::string_view NameOf(DrawMode mode) {
    switch (mode) {
        case DrawMode::Default: return "Default";
        case DrawMode::CustomBrush: return "CustomBrush";
        case DrawMode::FloodFill: return "FloodFill";
        case DrawMode::Pattern: return "Pattern";
    }
    return "?";
}

std::string_view NameOf(BrushProperties mode) {
    switch (mode) {
        case BrushProperties::Clear: return "Clear";
        case BrushProperties::Default: return "Default";
        case BrushProperties::Simple: return "Simple";
        case BrushProperties::Pattern: return "Pattern";
    }
    return "?";
}

/// Draws a step with its own brush, and gives the player's brush back.
void Redraw(const UStep& step, PaintSurface& surface) {
    // Just the brush part is copied and put back, so the pixels that the step draws stay.
    BrushSettings held = surface.brush();
    step.SetPropertiesFromStep(surface);
    step.Draw(surface);
    surface.brush() = std::move(held);
}

}  // namespace

PaintHistory::PaintHistory(const std::filesystem::path& dataFolder) : files_(dataFolder) {
    ClearSnapshots();
}

void PaintHistory::AddStep(UStep step, const PaintSurface& surface) {
    // `std::ssize` is signed, like `stackDepth`. With a depth of 3 the fourth step is refused, and
    // the flag then stays up until `ClearSteps`.
    if (std::ssize(steps_) >= stackDepth) {
        stackFull_ = true;
        surface.log("PDV: StackFull");
        return;
    }
    Push(std::move(step), surface);
}

void PaintHistory::UndoLastStep(PaintSurface& surface, const std::function<void(const UStep&)>& undoSticker) {
    if (doingWork_ || steps_.empty()) return;
    // `undoSticker` runs outside code; should that call undo or redo again, it finds the flag up
    // and returns at once.
    const Raised working(doingWork_);

    UStep step = Pop(steps_);
    // A snapshot that holds the step just removed has to go before anything is redrawn. Taking
    // back step 10 leaves 9, and 10 > 9 drops the snapshot of 10. One is enough, because a push
    // adds at most one.
    if (!undoSnapshots_.empty() && undoSnapshots_.back().stepCount > steps_.size()) ClearSnapshot();
    if (step.IsSticker()) {
        undoSticker(step);
    } else {
        UndoRedrawSteps(surface);
    }
    redoSteps_.push_back(std::move(step));
}

void PaintHistory::RedoLastStep(PaintSurface& surface) {
    if (doingWork_ || redoSteps_.empty()) return;
    const Raised working(doingWork_);

    UStep step = Pop(redoSteps_);
    if (step.IsSticker()) return;
    surface.log("Redo STEP EXEC");
    if (step.type == StepType::BitmapStroke && step.brushMode == BrushProperties::Default)
        surface.log("DEF-R MODE");
    // Drawing comes before the push, which may write a snapshot that has to contain this step.
    Redraw(step, surface);
    Push(std::move(step), surface);
}

void PaintHistory::ClearSteps() {
    steps_.clear();
    redoSteps_.clear();
    stackFull_ = false;
    ClearSnapshots();
}

void PaintHistory::Push(UStep step, const PaintSurface& surface) {
    steps_.push_back(std::move(step));
    // A frequency of 0 or less turns snapshots off and also keeps the remainder from dividing by
    // zero. At 10 they fall on steps 10, 20 and so on.
    if (snapshotFrequency > 0 && steps_.size() % snapshotFrequency == 0) MakeSnapshot(surface);
}

void PaintHistory::UndoRedrawSteps(PaintSurface& surface) const {
    // Loading changes the pixels and returns how many steps they now hold. With 23 steps and a
    // snapshot at 20, the last three are drawn again.
    const auto stepsSinceLastSnapshot = steps().subspan(LoadSnapshot(surface));
    surface.log(fmt::format("NUM OF STEPS SINCE LAST SNAP {}", stepsSinceLastSnapshot.size()));
    for (std::size_t i = 0; i < stepsSinceLastSnapshot.size(); ++i) surface.log("Add to tmp stack!");
    surface.log(stepsSinceLastSnapshot.empty() ? "NO UNDO WITH SC" : "UNDO WITH SC");
    surface.log(fmt::format("tmpStack: {}", stepsSinceLastSnapshot.size()));
    for (const UStep& step : stepsSinceLastSnapshot) {
        if (step.type == StepType::ImmediateStamp) {
            surface.log(
                fmt::format("Undo Immediate Draw {} {}", NameOf(step.drawMode), NameOf(step.brushMode)));
        }
        Redraw(step, surface);
    }
    // Restoring replaced the pixels without going through `EditRow`, so the changed rows alone
    // would not cover it.
    surface.textureNeedsUpdate = true;
}

void PaintHistory::MakeSnapshot(const PaintSurface& surface) {
    // The number is worked out before the entry is added, so the first file gets 1. A failed write
    // still gets its entry, which keeps count and file numbers in line.
    undoSnapshots_.push_back({steps_.size(), files_.Write(totalSnaps() + 1, surface.pixels)});
}

std::size_t PaintHistory::LoadSnapshot(PaintSurface& surface) const {
    // If the newest snapshot was not written or cannot be read, older ones are not tried: the base
    // image is taken and 0 makes the caller redraw from the first step.
    if (!undoSnapshots_.empty() && undoSnapshots_.back().written &&
        files_.Read(totalSnaps(), surface.pixels)) {
        return undoSnapshots_.back().stepCount;
    }
    surface.CopyUndoPixels(surface.pixels);
    return 0;
}

void PaintHistory::ClearSnapshot() {
    // The file goes first, because the list's length names it until the entry is popped.
    files_.Delete(totalSnaps());
    undoSnapshots_.pop_back();
}

void PaintHistory::ClearSnapshots() {
    undoSnapshots_.clear();
    files_.Clear();
}

}  // namespace playhouse
