// Times every frame of each game's playthrough, in bare frames: one blended full-screen picture drawn to
// completion in the same context.

#include <benchmark/benchmark.h>

#include "bench/apart.h"
#include "platform/render/renderer.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// A playthrough is the same each time, so the least of a frame's times is its cost without the machine's
/// noise.
constexpr int kRuns = 3;
/// A scene's busiest moment is its worst median over this many frames.
constexpr int kMomentFrames = 15;
/// In bare frames. A frame that was once drawn faster than this is far from any limit, and later runs skip
/// it.
constexpr double kWorthDrawingAgain = 3;
constexpr int kFiguresPerFrame = 3;

struct FrameCost {
    double scene, logic, drawing;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double BareFrame(Player& player) {
    Scenes().Add("Bare", [](Node scene) {
        scene.MainCamera();
        scene.Canvas("Canvas").Picture("Veil",
                                       Texture::Make(kScreenSize.x, kScreenSize.y, {255, 128, 64, 200}));
    });
    player.Load("Bare");
    std::vector<double> times(300);
    for (double& time : times) time = MillisecondsOf([] { Screen().DrawScreen(); });
    return Median(times);
}

bool IsWorthDrawing(std::size_t frame, const std::vector<double>& earlier) {
    const auto wasSlow = [&](std::size_t index) {
        const std::size_t at = index * kFiguresPerFrame + 2;
        return at >= earlier.size() || earlier[at] > kWorthDrawingAgain * earlier.back();
    };
    // The frame before a slow one takes on the loading that the skipped frames left undone.
    return wasSlow(frame) || wasSlow(frame + 1);
}

/// Scene number, logic and drawing of each frame in turn, and last of all the bare frame.
std::vector<double> TimePlaythrough(const Door& door, const std::vector<double>& earlier) {
    BenchPlayer player;
    std::vector<double> figures;
    player.Launch();
    player.run = [&](const auto& logic) {
        const double thinking = MillisecondsOf(logic);
        const bool draws = IsWorthDrawing(figures.size() / kFiguresPerFrame, earlier);
        const double drawing = draws ? MillisecondsOf([] { Screen().DrawScreen(); }) : INFINITY;
        const std::vector<std::string> scenes = Scenes().names();
        figures.insert(figures.end(), {1. * (std::ranges::find(scenes, Scenes().active()) - scenes.begin()),
                                       thinking, drawing});
    };
    Screen().DrawScreen();
    player.Until("menu");
    PlayWhole(player, door);
    player.run = [](const auto& logic) { logic(); };
    figures.push_back(BareFrame(player));
    return figures;
}

std::vector<FrameCost> CostsInBareFrames(const Door& door, double& bare) {
    std::vector<double> least = MeasureApart([&] { return TimePlaythrough(door, {}); });
    for (int run = 1; run < kRuns; ++run) {
        const std::vector<double> again = MeasureApart([&] { return TimePlaythrough(door, least); });
        std::ranges::transform(least, again, least.begin(), std::ranges::min);
    }
    bare = least.back();
    std::vector<FrameCost> frames;
    for (std::size_t at = 0; at + kFiguresPerFrame < least.size(); at += kFiguresPerFrame) {
        frames.push_back({least[at], least[at + 1] / bare, least[at + 2] / bare});
    }
    return frames;
}

struct SceneCost {
    double drawing = 0, logic = 0, load = 0, worstFrame = 0;
};

std::map<int, SceneCost> WorstOfEachScene(const std::vector<FrameCost>& frames) {
    std::map<int, SceneCost> scenes;
    std::vector<double> drawing, logic;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        SceneCost& cost = scenes[static_cast<int>(frames[i].scene)];
        const bool loads = frames[i].scene != frames[i - 1].scene;
        double& longest = loads ? cost.load : cost.worstFrame;
        longest = std::max(longest, frames[i].logic + frames[i].drawing);

        if (loads) drawing = logic = {};
        drawing.push_back(frames[i].drawing);
        logic.push_back(frames[i].logic);
        if (std::ssize(drawing) < kMomentFrames) continue;
        cost.drawing = std::max(cost.drawing, Median({drawing.end() - kMomentFrames, drawing.end()}));
        cost.logic = std::max(cost.logic, Median({logic.end() - kMomentFrames, logic.end()}));
    }
    return scenes;
}

void SceneCosts(benchmark::State& state) {
    const Door& door = kDoors[state.range()];
    double bare = 0;
    std::map<int, SceneCost> costs;
    for (auto _ : state) costs = WorstOfEachScene(CostsInBareFrames(door, bare));

    BenchPlayer player;
    player.Launch();
    const std::vector<std::string> names = Scenes().names();
    fmt::print("{:22} {:>9} {:>11} {:>9} {:>16}\n", door.area, "draw (4)", "logic (0.1)", "load (45)",
               "worst frame (15)");
    for (const auto& [scene, cost] : costs) {
        fmt::print("  {:20} {:9.1f} {:11.3f} {:9.1f} {:16.1f}\n", names[scene], cost.drawing, cost.logic,
                   cost.load, cost.worstFrame);
    }
    std::fflush(stdout);
    state.counters["bare_ms"] = bare;
}
BENCHMARK(SceneCosts)->DenseRange(0, kDoors.size() - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace playhouse
