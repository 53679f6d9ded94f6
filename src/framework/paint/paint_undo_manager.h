#pragma once

#include "framework/paint/paint_history.h"
#include "framework/paint/pendravel.h"

namespace playhouse {

/// The undo list of the painting engine on the same object: its strokes, and the changes to the decorations
/// that lie over the painting.
class PaintUndoManager : public Component {
public:
    Ref<Pendravel> paintEngine;

    /// How the game hears that an undo brought a decoration back or moved it, and that it is about to take
    /// one away.
    std::function<void(Object& decoration)> selectDeco = [](Object&) {};
    std::function<void(Object& decoration)> releaseDeco = [](Object&) {};

    void AddStep(UStep step);
    /// Records a decoration as it is now: just created, or about to be moved or deleted.
    void AddStep(StepType change, Object& decoration);
    void UndoLastStep();
    void RedoLastStep();
    void ClearSteps();

    const PaintHistory& history() const { return history_; }

protected:
    void OnCreate() override;

private:
    void UndoSticker(const UStep& step) const;

    PaintHistory history_{DataFolder()};
};

}  // namespace playhouse
