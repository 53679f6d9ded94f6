#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "framework/paint/snapshot_files.h"
#include "framework/paint/u_step.h"

namespace playhouse {

/// The steps made on one drawing. Whatever is added, undone or redone, the drawing stays that of the
/// remaining steps, each drawn once, in order, over the surface's `undoPixels`.
class PaintHistory {
public:
    int stackDepth = std::numeric_limits<int>::max();  ///< A step beyond this many is refused.
    int snapshotFrequency = 10;                        ///< A snapshot is written after every this many steps.

    /// Empties the folder of snapshots that an earlier history left.
    explicit PaintHistory(const std::filesystem::path& dataFolder);

    /// Records a step that is already on the surface. Steps waiting to be redone stay.
    void AddStep(UStep step, const PaintSurface& surface);

    /// Takes back the newest step. One that changed a sticker goes to `undoSticker` and changes no pixels.
    void UndoLastStep(PaintSurface& surface, const std::function<void(const UStep&)>& undoSticker);

    /// Draws the step last undone over the present picture. A sticker's step is dropped instead.
    void RedoLastStep(PaintSurface& surface);

    void ClearSteps();

    std::span<const UStep> steps() const { return steps_; }
    std::span<const UStep> redoSteps() const { return redoSteps_; }
    bool stackFull() const { return stackFull_; }

private:
    struct Snapshot {
        std::size_t stepCount;  ///< How many steps its picture holds.
        bool written;
    };

    void Push(UStep step, const PaintSurface& surface);
    void UndoRedrawSteps(PaintSurface& surface) const;

    int totalSnaps() const { return static_cast<int>(undoSnapshots_.size()); }
    void MakeSnapshot(const PaintSurface& surface);
    /// Restores the newest snapshot, or failing that the base image; returns how many steps that holds.
    std::size_t LoadSnapshot(PaintSurface& surface) const;
    void ClearSnapshot();
    void ClearSnapshots();

    std::vector<UStep> steps_;
    std::vector<UStep> redoSteps_;
    std::vector<Snapshot> undoSnapshots_;  ///< Their files are numbered from 1.
    SnapshotFiles files_;
    bool stackFull_ = false;
    bool doingWork_ = false;
};

}  // namespace playhouse
