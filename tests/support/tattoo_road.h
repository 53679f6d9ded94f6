#pragma once

#include "games/tattoo/hospital_scene.h"
#include "tests/support/playthrough.h"

namespace playhouse::tattoo {

/// The finger's road through the tattoo game. Each step waits for its turn, and takes screenshots, named
/// "tattoo/<model>_...", if `shots` is set. Models count from 0 and places from 1.
struct Road {
    Playthrough& player;
    bool shots = false;

    /// From the hub through a check-up and four tattoos, and back to the hub.
    void Play();
    /// From the hub to the model picker.
    void Enter();
    /// From any scene with a home button, other than the salon, to the hub.
    void Leave();

    // "SelectModel".
    void SlideTo(int model);
    /// On to the hospital. The model must be open.
    void ChooseModel(int model);

    // "Hospital".
    /// Takes the instrument to the model, and keeps the finger down.
    void Bring(Exam exam);
    void Examine(Exam exam);
    /// All five exams, and on to the choice of a place.
    void CheckUp();

    /// From "Select Place" through the salon to "TattooPicture". Stencils and inks count from 1.
    void Tattoo(int place, int stencil = 1, int ink = 2);

    void Next(const std::string& scene);
    void Shot(const std::string& name, float after = 0);
};

/// The path of what the finger takes an instrument by.
std::string HandleOf(Exam exam);

}  // namespace playhouse::tattoo
