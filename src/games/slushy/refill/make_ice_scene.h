#pragma once

#include "games/common/arrow_scroller.h"
#include "games/slushy/refill/drag_item.h"
#include "games/slushy/refill/refill_scene.h"

namespace playhouse {

/// The first station of a refill: choose a mold, pour water into each of its cells, and freeze it.
///
/// A mold is an object "Mold" in a holder such as "Slot3", and its children are its cells.
class MakeIceScene : public PausingRefillScene {
public:
    /// What "NextPhase" carries.
    enum Phase { kIntro = 0, kChoosing = 1, kMoldChosen = 2, kCellsFilled = 4, kMoldInFreezer = 5 };
    enum Hint { kChooseHint = 0, kPourHint = 1, kFreezeHint = 2 };
    /// The children of a cell, both hidden at first.
    enum CellChild { kWater = 0, kIce = 1 };

    // The freezer's run, which its animation keeps time with.
    static constexpr float kDoorShutSeconds = 0.3f;
    static constexpr float kFreezingSeconds = 2.7f;
    static constexpr float kFrozenSeconds = 2;

    MakeIceScene();

    Ref<ScrollView> scrollRect;
    Ref<ArrowScroller> arrows;
    Ref<Object> ButtonScrollPrev;
    Ref<Object> ButtonScrollNext;

    Ref<Object> MoldEndPosition;   ///< Where the mold is filled,
    Ref<Object> MoldEndPosition2;  ///< frozen,
    Ref<Object> MoldEndPosition3;  ///< and shown off.

    Ref<DragItem> PitcherDragItem;
    Ref<Object> PitcherEndPosition;
    /// Its first child has the door's animator, which is disabled until the door closes.
    Ref<Object> Freezer;
    Ref<Object> FreezerEndPosition;

    Ref<ParticleSystem> psMoldChosen;
    Ref<ParticleSystem> psLevelCompleted;

    void ScrollRectSelectMold_ButtonUp(const PointerEvent& event);

protected:
    void OnStart() override;

private:
    Routine Begin();
    Routine NextPhase(int next);
    Routine ShowMolds();
    void ShowArrows(bool shown);
    void PreparePour();
    Routine BringFreezer();
    void MakeMoldDraggable();
    Routine Freeze();
    Routine LevelCompleted();

    Phase phase = kIntro;
    Ref<Object> SelectedMold;
};

}  // namespace playhouse
