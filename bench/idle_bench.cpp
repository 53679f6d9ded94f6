// What a minimised window costs: the desktop host's own loop, with the window hidden after the game has
// started, over some seconds of the wall clock.

#include <benchmark/benchmark.h>

#include <csignal>
#include <ctime>
#include <thread>

#include "app/desktop_host.h"
#include "app/playhouse.h"
#include "bench/apart.h"
#include "platform/render/renderer.h"
#include "platform/store/scratch_folder.h"
#include "platform/window/desktop.h"
#include "platform/window/window.h"

namespace playhouse {
namespace {

/// Frames drawn in sight before the window is hidden, so that the hub has begun.
constexpr int kFramesInSight = 60;
/// The host's first steps after hiding, such as the window's icon, are left out of the reckoning.
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr auto kMeasured = std::chrono::seconds(5);

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The share of one core that the process used while minimised, and the frames it made meanwhile.
std::vector<double> Minimised(bool onDisplay) {
    // A program that a shell starts in the background inherits an ignored interrupt, which SDL then leaves
    // alone as it starts with the first frame, when the window opens.
    std::signal(SIGINT, SIG_DFL);
    if (onDisplay) setenv("SDL_VIDEODRIVER", "x11", 1);
    const ScratchFolder folder;
    DesktopHost host({});
    App app({.dataFolder = folder.path(), .onDesktop = true}, host);
    OpenPlayhouse();
    for (int frame = 0; frame < kFramesInSight; ++frame) app.Frame(1 / 60.f, App::Drawing::Draw);
    Screen().window().Hide();

    // Reads while the host sleeps, and then interrupts the program, as Ctrl-C would.
    double cpu = 0;
    std::int64_t frames = 0;
    std::jthread watch([&] {
        std::this_thread::sleep_for(kSettle);
        cpu = -CpuSeconds();
        frames = -Time().frame();
        std::this_thread::sleep_for(kMeasured);
        cpu += CpuSeconds();
        frames += Time().frame();
        std::raise(SIGINT);
    });
    RunOnDesktop(app);
    watch.join();
    return {cpu / std::chrono::duration<double>(kMeasured).count(), static_cast<double>(frames)};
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
