/*
 * Builds the enlarged finger from the Salon and writes the finished nail back to it. OnStart
 * restores decorations, finger and nail shape at once, while painting is set up after 0.05 seconds
 * and a decoration selected after 0.1. Both saved parts, texture and decorations, are stored under
 * the current finger's index.
 */
#include "games/nails/finger_scene_manager.h"

#include "games/nails/figer_menu_manager.h"
#include "games/nails/video_unlocks.h"
#include "shell/state/global_value.h"

namespace playhouse {

void FingerSceneManager::OnStart() {
    const NailSalon& salon = Salon();
    InstantiateSavedDecos();
    fingerImageHolder->sprite = fingerSprites.at(salon.currentSkin);
    nailShapeMask->sprite = nailShapeSprites.content.at(salon.currentNailShape);
    LockNailPolish();

    paintUndoManager->ClearSteps();
    paintUndoManager->selectDeco = [this](Object& decoration) { SelectDeco(decoration); };
    paintUndoManager->releaseDeco = [this](Object& decoration) {
        // The decoration that is released need not be the selected one; if it is another, the
        // selection stays.
        if (selected() == decoration) Deselect();
    };
    CallAfter("InitializePaint", 0.05f, [this] { InitializePaint(); });
    CallAfter("InitializeDeco", 0.1f, [this] { InitializeDeco(); });
}

void FingerSceneManager::InstantiateSavedDecos() {
    Restore(Salon().nailDecoDataPerFinger.at(Salon().currentFingerIndex));
}

void FingerSceneManager::LockNailPolish() {
    FigerLockButton::ShowLocks(*nailPolishContentHolder, nailpolish(), GlobalValue::VideosOffered());
}

void FingerSceneManager::InitializePaint() {
    paintSetUpManager->InitializePaint(nailShapeMask->sprite);
    paintReady_ = true;
}

void FingerSceneManager::InitializeDeco() {
    // Picks the last of the restored decorations, unless one has been selected in the meantime.
    if (!selected() && holder->childCount() > 0) Select(holder->Child(holder->childCount() - 1));
}

void FingerSceneManager::AllowPainting() {
    paintSetUpManager->SetDrawEnabled(paintReady_ && !selected() && !Live<FigerMenuManager>()->popUpOpen());
}

void FingerSceneManager::InstantiateDeco(int item) {
    paintUndoManager->AddStep(StepType::StickerCreated,
                              AddNew(Salon().currentSelectionGroup.content.at(item)));
}

void FingerSceneManager::SelectDeco(Object& decoration) {
    if (!selected()) return;
    decoration.SetActive(true);
    Select(decoration);
}

void FingerSceneManager::ResetButton() {
    // Done first, so that the selection does not point to a decoration that is about to be
    // destroyed. The undo steps are cleared afterwards because they refer to the same objects.
    Deselect();
    for (const Ref<Object>& decoration : holder->children()) decoration->DestroyNow();
    paintUndoManager->ClearSteps();
    paintSetUpManager->ResetTexture();
}

void FingerSceneManager::SaveNailData() {
    // Does nothing before InitializePaint has run or when the nail is already saved. Clearing the
    // flag also ends the painting, since AllowPainting reads it on each frame.
    if (!std::exchange(paintReady_, false)) return;
    NailSalon& salon = Salon();
    engine().UpdateTexture();
    salon.nailTextures.at(salon.currentFingerIndex) = engine().tex;
    salon.nailDecoDataPerFinger.at(salon.currentFingerIndex) = Save();
    Log("stickers count {}", salon.nailDecoDataPerFinger[salon.currentFingerIndex].size());
}

}  // namespace playhouse
