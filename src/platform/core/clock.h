#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace playhouse {

/// Local time, as on the wall.
using DateTime = std::chrono::local_seconds;
using Date = std::chrono::local_days;

inline Date DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// The one form in which dates are stored: "2027-01-05T10:00:00".
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The machine's own date and time.
DateTime SystemDateTime();

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr float kPhysicsStep = 0.02f;

/// Game time, which the time scale slows or stops; real time, which it does not; and the calendar.
class Clock {
public:
    explicit Clock(std::function<DateTime()> calendar) : calendar_(std::move(calendar)) {}

    /// 1 as a rule; 0 stops game time, physics and everything that waits for them.
    float scale = 1;
    /// Frames a second that the window aims at; it never goes above 60.
    int targetFrameRate = 60;

    /// This frame's length in game time; during a physics step, the step's.
    float delta() const { return inPhysicsStep_ ? kPhysicsStep : delta_; }
    float realDelta() const { return realDelta_; }

    /// Seconds since the app started.
    double elapsed() const { return elapsed_; }
    double realElapsed() const { return realElapsed_; }
    std::int64_t frame() const { return frame_; }

    DateTime Now() const { return calendar_(); }
    Date Today() const { return DateOf(Now()); }

    void BeginFrame(float realSeconds);
    /// True for each physics step that this frame's game time pays for.
    bool NextPhysicsStep();
    /// How much of the next physics step is paid for already, from 0 to 1.
    float stepFraction() const { return static_cast<float>(unsimulated_ / kPhysicsStep); }

private:
    std::function<DateTime()> calendar_;
    float delta_ = 0;
    float realDelta_ = 0;
    double elapsed_ = 0;
    double realElapsed_ = 0;
    double unsimulated_ = 0;
    std::int64_t frame_ = 0;
    bool inPhysicsStep_ = false;
};

Clock& Time();

}  // namespace playhouse
