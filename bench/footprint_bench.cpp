// Start-up time and memory, against a bare window that draws one empty frame.

#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/apart.h"
#include "platform/render/gles/device.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// "VmRSS" is what the process holds now, and "VmHWM" the most that it has held.
double Megabytes(std::string_view kind) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && !word.starts_with(kind)) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Milliseconds until the first frame has been drawn, and the most memory held by then.
std::vector<double> StartUp(bool bare) {
    BenchPlayer player;
    std::optional<Window> window;
    const double time = MillisecondsOf([&] {
        if (bare) {
            window.emplace(false);
            Device device;
            device.Draw(DrawList(Vec2{0}, {{0, 0}, kScreenSize}), window->viewport(), kWhite);
            return device.Finish();
        }
        player.Launch();
        Screen().DrawScreen();
    });
    return {time, Megabytes("VmHWM")};
}

void FirstFrame(benchmark::State& state) {
    double bare = INFINITY, game = INFINITY;
    for (auto _ : state) {
        bare = std::min(bare, MeasureApart([] { return StartUp(true); })[0]);
        game = std::min(game, MeasureApart([] { return StartUp(false); })[0]);
    }
    state.counters = {{"bare_ms", bare}, {"game_ms", game}, {"ratio", game / bare}};
}
BENCHMARK(FirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The memory held after the first round and after the last, and the most ever held.
std::vector<double> PlayRounds(int rounds) {
    // Often enough that every picture is drawn.
    constexpr int kFramesBetweenDrawings = 20;
    BenchPlayer player;
    player.log = [](std::string_view) {};
    player.run = [](const auto& logic) {
        logic();
        if (Time().frame() % kFramesBetweenDrawings == 0) Screen().DrawScreen();
    };
    player.Boot();

    std::vector<double> held;
    for (int round = 0; round < rounds; ++round) {
        for (const Door& door : kDoors) PlayWhole(player, door);
        player.Wait(1);
        player.TakeRequests();
        held.push_back(Megabytes("VmRSS"));
    }
    return {held.front(), held.back(), Megabytes("VmHWM")};
}

void Memory(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = MeasureApart([] { return StartUp(true); })[1];
        const std::vector<double> game = MeasureApart([&] { return PlayRounds(state.range()); });
        state.counters = {
            {"bare_MB", bare}, {"peak_above_MB", game[2] - bare}, {"growth_MB", game[1] - game[0]}};
    }
}
BENCHMARK(Memory)->Arg(2)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playhouse
