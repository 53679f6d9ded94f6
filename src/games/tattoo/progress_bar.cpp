/*
 * Keeps a value clamped to 0 to 1 and draws it as the filling's height, with both images hidden up
 * to 0.009.
 */
#include "games/tattoo/progress_bar.h"

namespace playhouse {
namespace {

constexpr float kUnseenUpTo = 0.009f;

}  // namespace

void ProgressBar::SetProgress(float value) {
    Value = Clamp01(value);
    BarBottom->SetEnabled(Value > kUnseenUpTo);
    BarTop->SetEnabled(Value > kUnseenUpTo);
    // Half full gives 23 + 0.5 * 361 = 203.5 pixels.
    BarTop->object().sizeDelta.y = Lerp(BarTopMin, BarTopMax, Value);
}

void ProgressBar::Begin() {
    object().SetActive(true);
    SetProgress(0);
}

}  // namespace playhouse
