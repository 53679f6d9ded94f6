/*
 * Writes and reads dates in one fixed form, and shares out each frame's time between the game,
 * real and physics clocks. BeginFrame adds game time to a store, from which NextPhysicsStep takes
 * one step at a time. Call it until it returns false, because until then delta() reports the
 * step's length, not the frame's.
 */
#include "platform/core/clock.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/core/parse.h"

namespace playhouse {

namespace chrono = std::chrono;

std::string FormatDateTime(DateTime time) {
    const chrono::year_month_day date(DateOf(time));
    const chrono::hh_mm_ss clock(time - DateOf(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    if (text.size() != std::string_view("2027-01-05T10:00:00").size()) return {};
    // A field that does not parse becomes 0; as a month or day that fails the check below.
    const auto number = [text](int at, int digits) { return ParseInt(text.substr(at, digits)).value_or(0); };
    const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    if (!date.ok()) return {};

    const DateTime time = Date(date) + chrono::hours(number(11, 2)) + chrono::minutes(number(14, 2)) +
                          chrono::seconds(number(17, 2));
    // Whatever was not a digit, a separator or in range comes back differently.
    return FormatDateTime(time) == text ? std::optional(time) : std::nullopt;
}

DateTime SystemDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the count read as wall time: two hours east of UTC adds 7200
    // seconds.
    return DateTime(chrono::seconds(now + local.tm_gmtoff));
}

void Clock::BeginFrame(float realSeconds) {
    ++frame_;
    realDelta_ = realSeconds;
    delta_ = realSeconds * scale;
    realElapsed_ += realDelta_;
    elapsed_ += delta_;
    unsimulated_ += delta_;
}

bool Clock::NextPhysicsStep() {
    // From an empty store, a frame of 0.05 seconds pays for two steps and leaves about 0.01 for
    // later frames, a step fraction of about 0.5.
    inPhysicsStep_ = unsimulated_ >= kPhysicsStep;
    if (inPhysicsStep_) unsimulated_ -= kPhysicsStep;
    return inPhysicsStep_;
}

}  // namespace playhouse
