#include "shell/level_game/lifes_add_counter.h"

#include "shell/bridge/init_script.h"

namespace playhouse::level_game {
namespace {

/// Never more than the cap, nor less than none: a count outside the lives' bounds must not wrap around.
int MissingLives() {
    return Lives::CapOfLife - std::clamp(Shared<Lives>().Lifes, 0, Lives::CapOfLife);
}

void CountOff(float seconds) {
    InitScript& app = *InitScript::Instance();
    float& timer = Shared<Lives>().RestLifeTimer;
    // A stored wait longer than one life, or no number at all, would hold the next life back for good.
    if (!(timer > 0 && timer <= app.SecondsPerLife())) timer = app.SecondsPerLife();
    timer -= seconds;
    if (timer > 1 || MissingLives() <= 0) return;
    app.AddLife(1);
    timer = app.SecondsPerLife();
}

}  // namespace

void LIFESAddCounter::OnPause(bool paused) {
    if (paused) {
        Shared<Lives>().DateOfExit = FormatDateTime(Time().Now());
    } else {
        counting_ = false;
    }
}

void LIFESAddCounter::OnFrame() {
    if (!counting_ && MissingLives() > 0) CatchUp();
    if (counting_) CountOff(Time().delta());
    ShowWait();
}

void LIFESAddCounter::CatchUp() {
    Lives& lives = Shared<Lives>();
    const DateTime exit = ParseDateTime(lives.DateOfExit).value_or(Time().Now());
    lives.DateOfExit = FormatDateTime(exit);

    // A clock set back has taken no time away: counting it off would lengthen the wait.
    const float away = std::max(0.f, static_cast<float>((Time().Now() - exit).count()));
    if (away > InitScript::Instance()->SecondsPerLife() * MissingLives()) {
        InitScript::Instance()->RestoreLifes();
        lives.RestLifeTimer = 0;
    } else {
        CountOff(away);
        counting_ = true;
    }
}

void LIFESAddCounter::ShowWait() {
    if (MissingLives() <= 0) {
        text->text = "满血";
        return;
    }
    Lives& lives = Shared<Lives>();
    const int seconds = static_cast<int>(lives.RestLifeTimer);
    lives.timeForReps =
        InitScript::Instance()->TotalTimeForRestLifeHours > 0
            ? fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
            : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    text->text = lives.timeForReps;
}

}  // namespace playhouse::level_game
