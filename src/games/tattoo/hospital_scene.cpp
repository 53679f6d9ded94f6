/*
 * Sets up the check-up for the chosen model, gathers the exam results and opens the way to the
 * next scene. Instruments report to ExamOver, which sets a bit for each exam and ticks the first
 * three on the medical record. Once those three are done, in whatever order, AllExamsCompleted
 * brings up the next button.
 */
#include "games/tattoo/hospital_scene.h"

#include "games/tattoo/tattoo_game_data.h"

namespace playhouse {

void HospitalScene::OnCreate() {
    const Ref<Object> activeCharacter = Characters.at(TattooData().selectedModel);
    for (const Ref<Object>& character : Characters) {
        if (character != activeCharacter) character->Destroy();
    }
    activeCharacter->SetActive(true);
    // Must be found before OnStart, which already uses it to shut the mouth.
    MouthOpen = activeCharacter->Child("MouthOpen");
}

void HospitalScene::OnStart() {
    OpenMouth(false);
    ButtonNext->SetActive(false);
    ShowButtons(true);
    Curtain().ShowScene();
}

void HospitalScene::ExamOver(Exam exam) {
    // Exams count from 1, so bit 0 stays unused.
    done_.set(static_cast<int>(exam));
    if (exam == Exam::Temperature || exam == Exam::Injection) OpenMouth(false);

    const bool recordFull = IsDone(Exam::BloodPressure) && IsDone(Exam::Heart) && IsDone(Exam::Temperature);
    // The exchange lets this run once, although a later cotton or injection finds the record full
    // as well.
    if (recordFull && !std::exchange(bSecondExam, true)) StartRoutine(AllExamsCompleted());
    // Relies on the order of the enum, in which the three recorded exams come first.
    if (exam <= Exam::Temperature) StartRoutine(CheckExamOK(exam));
}

Routine HospitalScene::CheckExamOK(Exam exam) {
    MedicalRecord->Play("MedicalRecordShow");
    // BloodPressure is 1 and takes tick 0.
    ExamCheck.at(static_cast<int>(exam) - 1)->SetActive(true);
    co_await Seconds(0.3f);
    RestartSound(&TattooSoundManager::CheckButton);
    co_await Seconds(1.2f);
    MedicalRecord->Play("MedicalRecordHide");
}

Routine HospitalScene::AllExamsCompleted() {
    co_await Seconds(0.5f);
    ButtonNext->SetActive(true);
    Service::OfScene()->CallShowAds();
    RestartSound(&TattooSoundManager::ParticlesSound);
    co_await Seconds(3.5f);
    ShowButtons(false);
}

void HospitalScene::ButtonMoreGamesClicked() {
    Time().scale = 0;
    TattooScreen::ButtonMoreGamesClicked();
}

void HospitalScene::CloseMoreGames() {
    Time().scale = 1;
    TattooScreen::CloseMoreGames();
}

}  // namespace playhouse
