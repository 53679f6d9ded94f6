#pragma once

#include "games/tattoo/hospital_scene.h"
#include "games/tattoo/progress_bar.h"
#include "games/tattoo/tattoo_game_data.h"
#include "games/tattoo/tray_tool.h"

namespace playhouse {

/// One instrument of the check-up. It is taken from its button and brought to the model, where its exam runs;
/// the exam's animation says when that is over. The pad's icon has its soaked look as its first child.
class Instrument : public TrayTool {
public:
    using Phase = State;

    explicit Instrument(Exam exam);

    Ref<HospitalScene> hospital;

    /// The working tip, and where it must go.
    Ref<Object> TestPoint, TargetPoint, TargetPointMan;
    /// How much it grows to fit a man.
    float snapScale = 1;

    /// The layers of the hint, which has the states "Circle" and "HandPointer".
    Ref<Object> TutorialHolderUnder, TutorialHolderOver;
    /// Where the hand taps: the cuff's bulb, or the pad that must come before the injection.
    Ref<Object> FingerPressPosition;

    Ref<Animator> CardiographAnim;  ///< The stethoscope's.
    Ref<ProgressBar> progressBar;   ///< The pad's.

    Phase phase() const { return state(); }
    Object& target() const { return TattooData().isMan() ? *TargetPointMan : *TargetPoint; }

    // What the animations report.
    void AnimCottonBottleEnd() override;
    void AnimFingerPressEnd() { PointAt(*FingerPressPosition); }
    void AnimExamEnd(int exam) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PointerDown();
    void Drag();
    void PointerUp();
    void PointAt(const Object& spot);
    void ShowHint(std::string_view state, const Object& spot, Object& layer);

    // The exams.
    void TestDistance() override;
    void Rub();
    Routine SnapToParent();
    Routine Examine();
    Routine EnableTestBloodPressureFP();
    void Pump();

    Exam exam_;
    bool bCottonEnabled = false;
    bool bMoveCotton = false;
    bool bTestFP = false;
    int FingerPressCount = 0;
};

}  // namespace playhouse
