#pragma once

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace playhouse {

/// Keeps frames to a rate, whatever the monitor's.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives its length in seconds.
    float AwaitFrame(int framesPerSecond) {
        const Period period(1.f / framesPerSecond);
        std::this_thread::sleep_until(due_);
        const Steady::time_point now = Steady::now();
        // Oversleeping a little is made up for, but lost frames are not.
        if (now - due_ > period * kJitter) due_ = now;
        due_ += std::chrono::duration_cast<Steady::duration>(period);

        const Period passed = now - std::exchange(last_, now);
        return std::chrono::abs(passed - period) < period * kJitter ? period.count() : passed.count();
    }

private:
    using Steady = std::chrono::steady_clock;
    using Period = std::chrono::duration<float>;

    /// A frame within this share of its proper length counts as exact, so that motion is even.
    static constexpr float kJitter = 0.25f;

    Steady::time_point last_ = Steady::now();
    Steady::time_point due_ = last_;
};

}  // namespace playhouse
