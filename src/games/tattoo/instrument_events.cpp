/*
 * Connects named animation events to the Instrument on the parent object, and plays the
 * thermometer's reading. The constructor registers every answer; the relayed ones look up the
 * parent when the event arrives, so the instrument need not exist yet at construction.
 */
#include "games/tattoo/instrument_events.h"

#include "games/tattoo/instrument.h"

namespace playhouse {
namespace {

constexpr int kFlickers = 10;
constexpr float kFlickerSeconds = 0.1f;

}  // namespace

InstrumentEvents::InstrumentEvents() {
    const auto relay = [this](const char* event, void (Instrument::*method)()) {
        Answers(event, [this, method](const Argument&) {
            std::invoke(method, *object().parent()->Get<Instrument>());
        });
    };
    for (const char* end : {"AnimBloodPressureEnd", "AnimStethoscopeEnd", "AnimThermometerEnd",
                            "AnimCottonEnd", "AnimInjectionEnd"}) {
        relay(end, &Instrument::AnimExamEnd);
    }
    relay("AnimDropFromBottleEnd", &Instrument::AnimCottonBottleEnd);
    relay("AnimBloodPressureFingerPress", &Instrument::AnimFingerPressEnd);
    // Switches off the object that carries this component, not the instrument above it.
    Answers("AnimCardiograph", [this](const Argument&) { object().SetActive(false); });
    Answers("AnimThermometerIndicatorOn", &InstrumentEvents::ThermometerIndicator);
}

Routine InstrumentEvents::ThermometerIndicator() {
    const auto show = [this](float degrees) { reading->text = fmt::format("{:04.1f}", degrees); };
    co_await Seconds(kFlickerSeconds);
    for (int n = 0; n < kFlickers; ++n) {
        show(37 + Random().Float(-1.3f, 1.3f));
        co_await Seconds(kFlickerSeconds);
    }
    show(36.4f + Random().Float(0.1f, 0.4f));
}

}  // namespace playhouse
