/*
 * Averages the rates of single frames over an interval, then writes the text and its colour.
 */
#include "framework/widgets/fps_counter.h"

namespace playhouse {

void FPS_Counter::OnFrame() {
    // A frame without elapsed time would divide by zero below.
    if (Time().delta() <= 0) return;
    timeleft -= Time().delta();
    accum += Time().scale / Time().delta();
    ++frames;
    if (timeleft > 0) return;

    const float average = std::exchange(accum, 0) / std::exchange(frames, 0);
    Text& FPS_Text = *object().Get<Text>();
    FPS_Text.text = fmt::format("{:.2f} FPS", average);
    FPS_Text.color = Rgb(average < 15 ? 0xFF0000 : average < 25 ? 0xFFFF00 : 0x00FF00);
    timeleft = updateInterval;
}

}  // namespace playhouse
