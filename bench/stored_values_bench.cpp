// What a long stored text costs the hub: some seconds with the prize wheel open, the record array stored as a
// game writes it, and as a long text of garbage that some other program or a damaged disk might leave.

#include <benchmark/benchmark.h>

#include "bench/apart.h"

namespace playhouse {
namespace {

constexpr float kSeconds = 10;
constexpr std::string_view kGarbagePiece = "|7;7,7";

/// Ten slots that the hub leaves as they are, and garbage after them.
std::string RecordOfLength(std::size_t length) {
    std::string text = "1|0|0|1|0|0|0|0|0|0";
    while (text.size() < length) text += kGarbagePiece;
    return text;
}

std::vector<double> WheelOpen(std::size_t recordLength) {
    BenchPlayer player;
    player.Prestore([&](Store& store) {
        store.SetString("TheRecordNumber", RecordOfLength(recordLength));
        // A draw and the daily reset made earlier today leave the record as it is.
        const std::string earlier = FormatDateTime(player.now - std::chrono::hours(1));
        store.SetString("LastChoujiangTime", earlier);
        store.SetString("LastAutoOpenChoujiangTime", earlier);
    });
    player.Launch();
    player.Until("menu");
    player.Press("ButtonLottery");
    player.Wait(1);
    if (!Find("MenuChoujiang") || Prefs().GetString("TheRecordNumber") != RecordOfLength(recordLength))
        throw std::logic_error("The wheel is not open on the record as stored");
    return {MillisecondsOf([&] { player.Wait(kSeconds); })};
}

/// Milliseconds of the clock on the wall for the seconds of play, the frames being neither drawn nor paced.
void WheelOpenWithALongRecord(benchmark::State& state) {
    std::vector<double> figures;
    for (auto _ : state) figures = MeasureApart([&] { return WheelOpen(state.range()); });
    state.counters["wall_ms"] = figures[0];
}
BENCHMARK(WheelOpenWithALongRecord)
    ->ArgName("record_bytes")
    ->Arg(0)
    ->Arg(600'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playhouse
