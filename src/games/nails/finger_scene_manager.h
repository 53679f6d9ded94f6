#pragma once

#include "framework/paint/paint_undo_manager.h"
#include "games/nails/ornament.h"
#include "games/nails/paint_set_up.h"

namespace playhouse {

/// The controller of the one enlarged finger: its nail's decorations, their undo steps, and saving the nail.
/// A finger paints only while no decoration is selected and no popup is open.
class FingerSceneManager : public OrnamentBoard {
public:
    Ref<Object> nailPolishContentHolder;
    Ref<PaintSetUp> paintSetUpManager;
    Ref<PaintUndoManager> paintUndoManager;
    Ref<Image> nailShapeMask;
    ContentDataAsset nailShapeSprites;
    std::vector<Sprite> fingerSprites;
    Ref<Image> fingerImageHolder;

    void InstantiateDeco(int item);
    void ResetButton();
    void SaveNailData();

    bool IsRaycastInsideMask(Vec2 screenPoint) const override {
        return engine().IsRaycastInsideMask(screenPoint);
    }
    void AddTransformUndoStep() override { paintUndoManager->AddStep(StepType::StickerMoved, *selected()); }
    void AddDeleteStep() override { paintUndoManager->AddStep(StepType::StickerDeleted, *selected()); }

protected:
    void OnStart() override;
    void OnFrame() override { AllowPainting(); }
    /// At once, or the press that picks a decoration up would leave a dab of polish under it.
    void OnSelectionChanged() override { AllowPainting(); }

private:
    void InstantiateSavedDecos();
    void LockNailPolish();
    void AllowPainting();
    void InitializePaint();
    void InitializeDeco();
    /// After an undo: the selection, if there is one, moves to the decoration that changed.
    void SelectDeco(Object& decoration);

    Pendravel& engine() const { return *paintSetUpManager->paintEngine; }

    bool paintReady_ = false;
};

}  // namespace playhouse
