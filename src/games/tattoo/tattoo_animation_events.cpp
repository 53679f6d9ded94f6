/*
 * Ties the names of animation events to calls on the tool that sits on the parent object. The ends
 * of exams go through one table, and the other events have handlers of their own. Two events stay
 * here: one hides this object, the other runs the flickering display.
 */
#include "games/tattoo/tattoo_animation_events.h"

#include "games/tattoo/instrument.h"

namespace playhouse {
namespace {

constexpr int kFlickers = 10;
constexpr float kFlickerSeconds = 0.1f;

/// An event that ends a job, with the number of the exam that it ends.
struct JobEnd {
    const char* event;
    int exam;
};

constexpr std::array<JobEnd, 6> kJobEnds{{
    {"AnimBloodPressureEnd", 1},
    {"AnimStethoscopeEnd", 2},
    {"AnimThermometerEnd", 3},
    {"AnimCottonEnd", 4},
    {"AnimInjectionEnd", 5},
    {"AnimRemoveBloodEnd", 1},
}};

}  // namespace

TattooAnimationEvents::TattooAnimationEvents() {
    // Looks the tool up when an event arrives, so the parent needn't be in place at construction.
    const auto tool = [this] { return object().parent()->Get<TrayTool>(); };
    for (const JobEnd& end : kJobEnds)
        Answers(end.event, [tool, exam = end.exam](const Argument&) { tool()->AnimExamEnd(exam); });
    Answers("AnimDropFromBottleEnd", [tool](const Argument&) { tool()->AnimCottonBottleEnd(); });
    Answers("AnimBloodPressureFingerPress",
            [this](const Argument&) { object().parent()->Get<Instrument>()->AnimFingerPressEnd(); });
    Answers("AnimCardiograph", [this](const Argument&) { object().SetActive(false); });
    Answers("AnimThermometerIndicatorOn", &TattooAnimationEvents::ThermometerIndicator);
}

Routine TattooAnimationEvents::ThermometerIndicator() {
    const auto show = [this](float degrees) { reading->text = fmt::format("{:04.1f}", degrees); };
    co_await Seconds(kFlickerSeconds);
    for (int n = 0; n < kFlickers; ++n) {
        show(37 + Random().Float(-1.3f, 1.3f));
        co_await Seconds(kFlickerSeconds);
    }
    show(36.4f + Random().Float(0.1f, 0.4f));
}

}  // namespace playhouse
