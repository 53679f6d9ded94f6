#pragma once

#include "games/common/draggable.h"
#include "games/tattoo/hospital_scene.h"
#include "games/tattoo/progress_bar.h"
#include "games/tattoo/tattoo_game_data.h"

namespace playhouse {

/// One instrument of the check-up. It is taken from its button and brought to the model, where its exam runs;
/// the exam's animation says when that is over.
class Instrument : public Draggable {
public:
    enum class Phase { OnButton, Out, MovingBack, OnModel, Finished };

    explicit Instrument(Exam exam);

    Ref<HospitalScene> hospital;
    /// On the button. The pad's has its soaked look as its first child.
    Ref<Object> icon;
    Ref<Object> doneMark;
    /// The instrument as it is drawn while out, and its animations.
    Ref<Object> dragItem;
    Ref<Animator> anim;
    Ref<Object> ActiveItemHolder;

    /// The working tip, and where it must go.
    Ref<Object> TestPoint, TargetPoint, TargetPointMan;
    /// How much it grows to fit a man.
    float snapScale = 1;

    /// The hint, with the states "default", "Circle" and "HandPointer", and its two layers.
    Ref<Animator> tutorialAnim;
    Ref<Object> TutorialHolderUnder, TutorialHolderOver;
    /// Where the hand taps: the cuff's bulb, or the pad that must come before the injection.
    Ref<Object> FingerPressPosition;

    Ref<Animator> CardiographAnim;  ///< The stethoscope's.
    Ref<ProgressBar> progressBar;   ///< The pad's.

    Phase phase() const { return phase_; }
    Object& target() const { return TattooData().isMan() ? *TargetPointMan : *TargetPoint; }

    // What the animations report.
    void AnimCottonBottleEnd();
    void AnimFingerPressEnd() { PointAt(*FingerPressPosition); }
    void AnimExamEnd();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDragLost() override { StartRoutine(MoveBack()); }

private:
    void PointerDown();
    void Drag();
    void PointerUp();
    void TakeOut();
    void PutBack(Phase phase);
    Routine MoveBack();
    void StopTesting();
    void PointAt(const Object& spot);
    void ShowHint(std::string_view state, const Object& spot, Object& layer);

    // The exams.
    void TestDistance();
    void Rub();
    Routine SnapToParent();
    Routine Examine();
    Routine EnableTestBloodPressureFP();
    void Pump();

    /// One switch for all instruments: while it is off, none can be taken.
    static bool& bEnableDrag();

    Exam exam_;
    Phase phase_ = Phase::OnButton;
    Ref<Object> StartParent;
    Vec2 StartPosition{0};
    bool bCottonEnabled = false;
    bool bMoveCotton = false;
    bool bTestFP = false;
    int FingerPressCount = 0;
};

}  // namespace playhouse
