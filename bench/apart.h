#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "tests/support/playthrough.h"

namespace playhouse {

/// A player outside any test, whose every frame goes through `run`.
class BenchPlayer : public Playthrough {
public:
    std::function<void(const std::function<void()>& logic)> run = [](const auto& logic) { logic(); };

private:
    void TestBody() override {}
    void Frame(App::Drawing) override {
        run([this] { Playthrough::Frame(); });
    }
};

/// Takes measurements in a fresh process, which has opened no window and compiled no shader before.
std::vector<double> MeasureApart(const std::function<std::vector<double>()>& measure);

inline double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace playhouse
