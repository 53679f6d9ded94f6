#pragma once

#include <bitset>
#include <vector>

#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

/// The first three go on the medical record, and lead on to the salon.
enum class Exam { BloodPressure = 1, Heart, Temperature, Cotton, Injection };

/// The check-up before the first tattoo: shows the chosen model, and keeps the results.
class HospitalScene : public TattooScreen {
public:
    /// One for each model, with a child "MouthOpen".
    std::vector<Ref<Object>> Characters;
    Ref<Object> ButtonNext;
    /// The bool "bShow" slides it in and out.
    Ref<Animator> ButtonsHolderAnim;
    /// With the states "MedicalRecordShow" and "MedicalRecordHide".
    Ref<Animator> MedicalRecord;
    std::vector<Ref<Object>> ExamCheck;

    void ExamOver(Exam exam);
    bool IsDone(Exam exam) const { return done_[static_cast<int>(exam)]; }
    void ShowButtons(bool shown) { ButtonsHolderAnim->SetBool("bShow", shown); }
    void OpenMouth(bool open) { MouthOpen->SetActive(open); }

    void ButtonNextClicked() { GoOnTo("Select Place"); }
    /// Time stands still while the popup is open.
    void ButtonMoreGamesClicked() override;
    void CloseMoreGames() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CheckExamOK(Exam exam);
    Routine AllExamsCompleted();

    std::bitset<static_cast<int>(Exam::Injection) + 1> done_;
    bool bSecondExam = false;
    Ref<Object> MouthOpen;
};

}  // namespace playhouse
