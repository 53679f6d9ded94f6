/*
 * Connects the painting engine with its history and adds the changes to decorations to the same
 * list. Calls that touch the history first finish the stroke under way, so that strokes and
 * decoration changes keep the order in which they happened. Pixel changes are then shown through
 * the engine.
 */
#include "framework/paint/paint_undo_manager.h"

namespace playhouse {

void PaintUndoManager::OnCreate() {
    if (!paintEngine) paintEngine = object().Get<Pendravel>();
    if (!paintEngine) return Log("PDV: PaintUndoManger Cant find paint engine!");
    paintEngine->undoEnabled = true;
    paintEngine->undoController = this;
}

void PaintUndoManager::AddStep(UStep step) {
    if (!paintEngine) return Log("PDV: ERROR IN ADDING NEW STEP!");
    history_.AddStep(std::move(step), *paintEngine);
}

void PaintUndoManager::AddStep(StepType change, Object& decoration) {
    if (!paintEngine) return Log("PDV: ERROR IN ADDING NEW STEP!");
    // Finishing may hand a stroke to the other `AddStep` through `undoController`, so it has to
    // happen before this change is recorded.
    paintEngine->FinishStroke();
    UStep step(change);
    step.sticker = decoration;
    step.stickerLocalPos = decoration.localPosition();
    step.stickerSizeDelta = decoration.sizeDelta;
    step.stickerRotation = decoration.rotation;
    AddStep(std::move(step));
}

void PaintUndoManager::UndoLastStep() {
    if (!paintEngine) return;
    // A stroke still being drawn becomes the newest step here, and so is the one taken back.
    paintEngine->FinishStroke();
    history_.UndoLastStep(*paintEngine, [this](const UStep& step) { UndoSticker(step); });
    paintEngine->UpdateTexture();
}

void PaintUndoManager::UndoSticker(const UStep& step) const {
    if (!step.sticker) return;
    Object& decoration = *step.sticker;
    if (step.type == StepType::StickerCreated) {
        // The game is told while the decoration is still active.
        releaseDeco(decoration);
        return decoration.SetActive(false);
    }
    if (step.type == StepType::StickerDeleted) {
        decoration.SetActive(true);
    } else {
        // These values were recorded before the move, so writing them back undoes it.
        decoration.SetLocalPosition(step.stickerLocalPos);
        decoration.sizeDelta = step.stickerSizeDelta;
        decoration.rotation = step.stickerRotation;
    }
    selectDeco(decoration);
}

void PaintUndoManager::RedoLastStep() {
    if (!paintEngine) return;
    paintEngine->FinishStroke();
    history_.RedoLastStep(*paintEngine);
    paintEngine->UpdateTexture();
}

void PaintUndoManager::ClearSteps() {
    if (!paintEngine) return;
    // A stroke left open would be recorded after the clearing, as the first step of the new list.
    paintEngine->FinishStroke();
    history_.ClearSteps();
}

}  // namespace playhouse
