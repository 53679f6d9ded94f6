// What a minimised window costs: the desktop host's own loop, with the window hidden after the game has
// started, over some seconds of the wall clock.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/desktop_host.h"
#include "app/playhouse.h"
#include "bench/apart.h"
#include "platform/store/scratch_folder.h"
#include "platform/window/desktop.h"

namespace playhouse {
namespace {

/// Frames drawn in sight before the window is hidden, so that the hub has begun.
constexpr int kFramesInSight = 60;
/// The host's first steps after hiding, such as the window's icon, are left out of the reckoning.
constexpr Uint32 kSettleMilliseconds = 500;
constexpr Uint32 kMeasuredMilliseconds = 5000;

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What the timer thread reads at the two ends of the measured span, while the main thread sleeps in the
/// host. Only it writes them, before it tells the main thread to quit.
struct Span {
    double cpuAtStart = 0, cpuAtEnd = 0;
    std::int64_t framesAtStart = 0, framesAtEnd = 0;
};

Uint32 StartSpan(Uint32, void* data) {
    auto& span = *static_cast<Span*>(data);
    span.cpuAtStart = CpuSeconds();
    span.framesAtStart = Time().frame();
    return 0;
}

Uint32 EndSpan(Uint32, void* data) {
    auto& span = *static_cast<Span*>(data);
    span.cpuAtEnd = CpuSeconds();
    span.framesAtEnd = Time().frame();
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return 0;
}

/// The share of one core that the process used while minimised, and the frames it made meanwhile.
std::vector<double> Minimised(bool onDisplay) {
    // SDL reads it when the window opens.
    if (onDisplay) setenv("SDL_VIDEODRIVER", "x11", 1);
    const ScratchFolder folder;
    DesktopHost host({});
    App app({.dataFolder = folder.path(), .onDesktop = true}, host);
    OpenPlayhouse();
    for (int frame = 0; frame < kFramesInSight; ++frame) app.Frame(1 / 60.f, App::Drawing::Draw);
    SDL_HideWindow(SDL_GL_GetCurrentWindow());

    Span span;
    SDL_AddTimer(kSettleMilliseconds, StartSpan, &span);
    SDL_AddTimer(kSettleMilliseconds + kMeasuredMilliseconds, EndSpan, &span);
    RunOnDesktop(app);
    const double wallSeconds = kMeasuredMilliseconds / 1000.;
    return {(span.cpuAtEnd - span.cpuAtStart) / wallSeconds, 1. * (span.framesAtEnd - span.framesAtStart)};
}

/// Off screen, SDL has no way to wait for an event, and looks for one every millisecond; a display shows what
/// a player's desktop costs.
void MinimisedWindow(benchmark::State& state) {
    const bool onDisplay = state.range() == 1;
    if (onDisplay && !std::getenv("DISPLAY")) return state.SkipWithError("No display is named in DISPLAY");
    std::vector<double> figures;
    for (auto _ : state) figures = MeasureApart([&] { return Minimised(onDisplay); });
    state.counters = {{"core_percent", 100 * figures[0]}, {"frames", figures[1]}};
}
BENCHMARK(MinimisedWindow)->ArgName("on_display")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playhouse
