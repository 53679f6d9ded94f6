/*
 * Plays the tattoo game from the hub and back with one simulated finger. Play runs the stages in
 * order: a model is picked, five exams are done, each place is tattooed, and the finger goes home.
 * Each stage waits for a scene, a touchable handle or a finished exam before the next gesture, and
 * the salon is handed to SalonRoad. Bring leaves the finger down; Examine carries on from there
 * and lifts it.
 */
#include "tests/support/tattoo_road.h"

#include "games/tattoo/carousel.h"
#include "games/tattoo/instrument.h"
#include "tests/support/doors.h"
#include "tests/support/tattoo_salon_road.h"

namespace playhouse::tattoo {

// Exams count from 1, so 1 gives "BloodPressureInstrumentHandle" and 5 gives "InjectionHandle".
// Any other value makes at() throw.
std::string HandleOf(Exam exam) {
    constexpr std::array kItems{"BloodPressureInstrument", "Stethoscope", "Thermometer", "Cotton",
                                "Injection"};
    return fmt::format("{}Handle", kItems.at(static_cast<int>(exam) - 1));
}

void Road::Play() {
    Enter();
    ChooseModel(0);
    CheckUp();
    for (int place = 1; place <= TattooGameData::kPlaceCount; ++place) {
        Tattoo(place);
        Next("Select Place");
    }
    player.Press("ButtonFlipModel");
    Leave();
}

void Road::Enter() {
    EnterGame(player, kTattooDoor);
    player.Press("ButtonPlay");
    player.Until("SelectModel");
    player.UntilTouchable("Model0");
}

void Road::Leave() {
    player.Press("TopButtonsHolder/ButtonHome");
    player.Until(kTattooDoor.home);
    LeaveGame(player);
}

void Road::SlideTo(int model) {
    // The carousel is asked only once, so each press has to move it by one model. From model 3 to
    // model 1, step runs -2, -1, 0: two presses of ButtonPrev.
    for (int step = model - Find<Carousel>()->centred(); step != 0; step += step > 0 ? -1 : 1) {
        player.Press(step > 0 ? "Menus/ButtonNext" : "Menus/ButtonPrev");
        player.Wait(0.7f);
    }
}

void Road::ChooseModel(int model) {
    SlideTo(model);
    player.Press(fmt::format("Model{}", model));
    Shot("chosen", 0.3f);
    player.Until("Hospital");
    player.UntilTouchable(HandleOf(Exam::Injection));
}

void Road::Bring(Exam exam) {
    player.UntilTouchable(HandleOf(exam));
    const Ref<Instrument> instrument = Find<Instrument>(HandleOf(exam));
    player.Down(HandleOf(exam));
    if (exam == Exam::Cotton) {
        Shot("soaking", 1);
        player.Wait(1);
    }
    player.Move(0.5f, instrument->target());
    // Aims TestPoint, not the finger: with the object at (300, 200) and TestPoint at (280, 260),
    // the finger goes (20, -60) off the target.
    player.Move(0.2f, Spot(instrument->target()).pixel() + Spot(instrument->object()).pixel() -
                          Spot(*instrument->TestPoint).pixel());
    player.Wait(0.4f);
}

void Road::Examine(Exam exam) {
    constexpr int kMostRubs = 40;
    Bring(exam);
    const Ref<Instrument> instrument = Find<Instrument>(HandleOf(exam));
    const Vec2 target = Spot(instrument->target()).pixel();
    // The rub ends when the instrument leaves Phase::Out. The cap of 40 strokes, 8 seconds of
    // moves, keeps a stuck exam from looping forever.
    for (int rub = 0; rub < kMostRubs && instrument->phase() == Instrument::Phase::Out; ++rub) {
        player.Move(0.2f, target + Vec2{0, rub % 2 ? 20 : -50});
        if (rub == 5) Shot("rubbing");
    }
    player.Up();
    Shot(fmt::format("exam{}", static_cast<int>(exam)), exam == Exam::Temperature ? 2 : 1);
    for (int pump = 0; exam == Exam::BloodPressure && pump < 3; ++pump) {
        player.Tap(*instrument->FingerPressPosition);
        player.Wait(1.1f);
    }
    player.Until("the exam's end", [exam] { return Find<HospitalScene>()->IsDone(exam); });
    Shot(fmt::format("exam{}_done", static_cast<int>(exam)), 0.9f);
}

void Road::CheckUp() {
    Shot("hospital", 2.5f);
    for (const Exam exam : {Exam::BloodPressure, Exam::Heart, Exam::Temperature}) Examine(exam);
    Shot("tray_gone", 4);
    for (const Exam exam : {Exam::Cotton, Exam::Injection}) Examine(exam);
    Next("Select Place");
}

void Road::Tattoo(int place, int stencil, int ink) {
    player.Press(fmt::format("Place{}", place));
    Shot(fmt::format("place{}_chosen", place), 0.4f);
    Next("TattooSalon");
    SalonRoad{player}.WholeTattoo(stencil, ink);
    Shot(fmt::format("place{}_picture", place), 4.5f);
}

void Road::Next(const std::string& scene) {
    player.Press("TopButtonsHolder/ButtonNext");
    player.Until(scene);
}

// The wait comes before the test of `shots`, so the steps keep the same timing whether or not
// pictures are taken.
void Road::Shot(const std::string& name, float after) {
    player.Wait(after);
    if (shots) player.Shot(fmt::format("tattoo/model{}_{}", TattooData().selectedModel, name));
}

}  // namespace playhouse::tattoo
