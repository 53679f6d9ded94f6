#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "framework/paint/bitmap_brushes_tools.h"

namespace playhouse {
namespace {

constexpr int kSide = 512;
constexpr int kBrushSide = 48;
constexpr int kCentre = kSide / 2;

double SecondsFor(int repeats, auto work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        work();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

/// Times `work` and `copy` in turn, so that both meet the same machine, and reports the ratio of their best
/// times.
void CompareWithCopy(benchmark::State& state, int repeats, auto work, auto copy) {
    double bestWork = 1, bestCopy = 1;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = SecondsFor(repeats, work);
        state.SetIterationTime(seconds);
        bestWork = std::min(bestWork, seconds);
        bestCopy = std::min(bestCopy, SecondsFor(repeats, copy));
    }
    state.counters["copies"] = bestWork / bestCopy;
}

PaintSurface WhiteSurface() {
    PaintSurface surface;
    surface.pixels = surface.maskPixels = Pixels(kSide, kSide, {255, 255, 255, 255});
    return surface;
}

/// A blended stamp with a lock area and black protection. It may cost 25 copies of its rows.
void BlendedStamp(benchmark::State& state) {
    Pixels brush(kBrushSide, kBrushSide);
    std::uint8_t alpha = 0;
    for (Rgba& pixel : brush.all()) pixel.a = alpha += 7;

    PaintSurface surface = WhiteSurface();
    surface.customBrushBytes = std::make_shared<Pixels>(brush);
    surface.canDrawOnBlack = false;
    surface.useLockArea = true;
    surface.CreateAreaLockMask(kCentre, kCentre);

    Rgba* corner = &surface.pixels.At(kCentre - kBrushSide / 2, kCentre - kBrushSide / 2);
    const Rgba* rows = brush.all().data();
    benchmark::DoNotOptimize(corner);
    CompareWithCopy(
        state, 50, [&] { BitmapBrushesTools::DrawCustomBrush2(kCentre, kCentre, surface); },
        [&] {
            for (int y = 0; y < kBrushSide; ++y) {
                std::memcpy(corner + y * kSide, rows + y * kBrushSide, kBrushSide * sizeof(Rgba));
            }
        });
}
BENCHMARK(BlendedStamp)->UseManualTime()->Iterations(2000);

/// A lock fill of the whole drawing. It may cost 100 copies of the drawing.
void LockFill(benchmark::State& state) {
    PaintSurface surface = WhiteSurface();
    surface.useThreshold = surface.useMaskLayerOnly = state.range(0);
    Pixels copy = surface.pixels;
    benchmark::DoNotOptimize(copy.all().data());
    CompareWithCopy(
        state, 4, [&] { surface.CreateAreaLockMask(kCentre, kCentre); }, [&] { copy = surface.pixels; });
}
BENCHMARK(LockFill)->ArgName("mask_and_threshold")->DenseRange(0, 1)->UseManualTime()->Iterations(100);

}  // namespace
}  // namespace playhouse
