/*
 * Builds the pictures of the five exam instruments under their test point and gives their
 * animators timed clips. Each exam state raises a named event at or near its end, which is how a
 * finished movement is reported. The clips find their nodes by path, such as "Tip/Cuff/Bulb", so
 * the names given while building and the paths used in the clip helpers have to change together.
 * Static positions and alphas repeat the first keys of the clips, so that little jumps when a
 * state starts.
 */
#include "content/tattoo/scenes/instruments.h"

#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "games/tattoo/tattoo_animation_events.h"

namespace playhouse::tattoo {
namespace {

constexpr float kListeningSeconds = 3;
constexpr float kBeatSeconds = 0.6f;

// One squeeze: the bulb flattens and springs back while the needle swings from 100 to -100 in the
// first 0.3 s, then drifts to `needleTo` over the rest. Passing 100 brings the needle back to
// where the next squeeze begins, so repeated presses join up; passing 0 leaves it resting midway.
Clip Pumping(float seconds, float needleTo) {
    Clip pump(seconds);
    pump.On("Tip/Cuff").Scale({{0, 1}, {0.2f, 1.08f}, {0.7f, 1}});
    pump.On("Tip/Cuff/Bulb").Stretch({{0, {1, 1}}, {0.12f, {1.1f, 0.6f}}, {0.5f, {1, 1}, Ease::OutBack}});
    pump.On("Tip/Cuff/Hub").Turn({{0, 100}, {0.3f, -100, Ease::Out}, {seconds, needleTo}});
    return pump;
}

/// Beats for as long as the doctor listens.
Clip Heartbeat(float swell) {
    Keys<float> beats;
    // Beats start at 0, 0.6, 1.2, 1.8 and 2.4 s. The 0.1 s margin keeps rounding in the summed
    // float from letting in a sixth beat at about 3 s, whose keys would lie beyond the clip. The
    // last key is at 2.75 s.
    for (float time = 0; time < kListeningSeconds - 0.1f; time += kBeatSeconds)
        beats.insert(beats.end(), {{time, 1}, {time + 0.1f, swell}, {time + 0.35f, 1}});
    return Clip(kListeningSeconds).Scale(beats);
}

Node Cardiograph(Node parent) {
    const Node monitor = parent.Picture("Cardiograph", "tattoo/hospital/cardiograph").At(-272, 250).Hidden();
    // The trace starts empty and fills at an even pace over two beats, 1.2 s, so each sweep spans
    // two swells of the heart.
    monitor.Picture("Trace", "tattoo/hospital/cardiograph_trace")
        .At(0, 15)
        .Filled(FillMethod::Rightwards, 0)
        .Plays(Clip(2 * kBeatSeconds).Loop().Fill({{0, 0}, {1, 1, Ease::Linear}}));
    monitor.Picture("Heart", "tattoo/hospital/cardiograph_heart").At(92, 84).Plays(Heartbeat(1.35f));
    // The monitor stays at full size until 2.75 s, which is when the last heartbeat has settled,
    // and shrinks away in the remaining 0.25 s. Its event comes only once it has shrunk to
    // nothing.
    monitor.With<TattooAnimationEvents>().Animate().State(
        "cardiograph",
        Clip(kListeningSeconds)
            .Scale({{0, 0}, {0.35f, 1, Ease::OutBack}, {2.75f, 1}, {kListeningSeconds, 0, Ease::InBack}})
            .Event(kListeningSeconds, "AnimCardiograph"));
    return monitor;
}

// The bottle tips over the pad, three drops fall, and the pad turns wet between 0.7 and 1.4 s,
// roughly from the first landing to the last. The bottle holds still until 1.45 s, just after the
// last drop lands at 1.39 s.
Clip Soaking() {
    Clip soak(1.8f);
    soak.On("Tip/Bottle")
        .Show({{0, true}, {1.75f, false}})
        .Move({{0, {260, 260}}, {0.35f, {40, 210}}, {1.45f, {40, 210}}, {1.75f, {300, 300}}})
        .Turn({{0, 0}, {0.4f, 160}, {1.45f, 160}, {1.75f, 40}})
        .Fade({{0, 0}, {0.15f, 1}, {1.55f, 1}, {1.75f, 0}});
    Keys<Vec2> fall;
    Keys<bool> seen{{0, false}};
    // One node plays all three drops. A drop falls for 0.28 s and is hidden on landing, for
    // example from 0.45 to 0.73 s, and the next appears at 0.78 s. The Step key returns the node
    // to the top without a visible slide upwards.
    for (const float time : {0.45f, 0.78f, 1.11f}) {
        fall.insert(fall.end(), {{time, {2, 100}, Ease::Step}, {time + 0.28f, {0, 10}, Ease::In}});
        seen.insert(seen.end(), {{time, true}, {time + 0.28f, false}});
        soak.Call(time + 0.28f, Sounding("common/pop"));
    }
    soak.On("Tip/Drop").Move(fall).Show(seen);
    soak.On("Tip/Wet").Fade({{0.7f, 0}, {1.4f, 1}});
    return soak.Event(1.8f, "AnimDropFromBottleEnd");
}

}  // namespace

void Cuff(const Stage&, Instrument& instrument) {
    const Node cuff = Node(*instrument.TestPoint).Group("Cuff");
    cuff.Picture("Picture", "tattoo/hospital/cuff").At(65, -25);
    // The hub starts at 100, the first needle key of `Pumping`. The needle is its child, so
    // turning the hub swings the needle round the hub's centre.
    cuff.Group("Hub").At(134, 40).Turn(100).Picture("Needle", "tattoo/hospital/cuff_needle").At(0, 11);
    instrument.FingerPressPosition = cuff.Picture("Bulb", "tattoo/hospital/cuff_bulb").At(138, -116);
    instrument.anim
        ->State("BloodPressureActive", Pumping(1, 100).Event(0.98f, "AnimBloodPressureFingerPress"))
        .State("BloodPressureEnd", Pumping(1.4f, 0).Event(1.4f, "AnimBloodPressureEnd"));
}

void Stethoscope(const Stage& stage, Instrument& instrument) {
    Node(*instrument.TestPoint).Picture("Picture", "tattoo/hospital/stethoscope").At(29, -117);
    instrument.CardiographAnim = Cardiograph(stage.canvas);
    // Uses the same beat times as the heart on the monitor with a gentler swell, so the two keep
    // step when their states start together.
    instrument.anim->State(
        "StethoscopeAnim",
        Clip().On("Tip").With(Heartbeat(1.06f)).Event(kListeningSeconds, "AnimStethoscopeEnd"));
}

void Thermometer(const Stage&, Instrument& instrument) {
    const Node tip = *instrument.TestPoint;
    tip.Picture("Picture", "tattoo/hospital/thermometer").At(112, -33);
    // The label starts empty and is handed to the events component of the drag item, which must
    // already be there because the result is used at once.
    instrument.dragItem->Get<TattooAnimationEvents>()->reading =
        tip.Label("Reading", "", 32, kPlum).At(136, -29).Turn(-12);
    instrument.anim->State("ThermometerActive", Clip(3.2f)
                                                    .Event(0.8f, "AnimThermometerIndicatorOn")
                                                    .Event(3.2f, "AnimThermometerEnd")
                                                    .On("Tip")
                                                    .Turn({{0.5f, 0}, {1, 4}, {1.5f, -4}, {2, 0}})
                                                    .Scale({{2, 1}, {2.15f, 1.12f}, {2.4f, 1}}));
}

void CottonPad(const Stage&, Instrument& instrument) {
    const Node tip = *instrument.TestPoint;
    tip.Picture("Dry", "tattoo/cotton");
    tip.Picture("Wet", "tattoo/cotton_wet").Alpha(0);
    tip.Picture("Drop", "tattoo/lotion_drop").Hidden();
    // Hidden as well as transparent, since `Soaking` both shows the bottle and fades it in from 0.
    tip.Group("Bottle").Alpha(0).Hidden().Picture("Picture", "tattoo/lotion_bottle").At(0, 20);
    Node(*instrument.icon).Picture("Soaked", {"tattoo/tool_icons", 5}).Hidden();
    instrument.anim->State("CottonBottle", Soaking())
        .State("CottonEnd", Clip(0.8f).Event(0.8f, "AnimCottonEnd").On("Tip").With(PopOut(), 0.5f));
}

void Injection(const Stage& stage, Instrument& instrument) {
    const Node tip = *instrument.TestPoint;
    tip.Picture("Plunger", "tattoo/hospital/injection_plunger").At(175, -89);
    tip.Picture("Barrel", "tattoo/hospital/injection").At(87, -55);
    // The button is looked up by path, so it has to be in the menus before this runs.
    instrument.FingerPressPosition = stage.menus["Extras/ButtonCotton"];

    // All that is left of it is a plaster with a heart.
    const Node plaster =
        stage.canvas["Patients"].Picture("Plaster", "tattoo/hospital/plaster").Plays(PopIn()).Hidden();
    // In order: the plunger goes in from 0.6 to 1.4 s, the syringe draws back from 1.7 s, the
    // plaster appears at 1.8 s, and the syringe fades from 1.9 s.
    Clip jab(2.2f);
    jab.On("Tip/Plunger").Shift({{0.6f, {0, 0}}, {1.4f, {-36, 17}}});
    jab.On("Tip").Shift({{1.7f, {0, 0}}, {2.2f, {110, -50}}}).Fade({{1.9f, 1}, {2.2f, 0}});
    // The target is read when the clip gets here, not when it is built, so the plaster lands on
    // the current target. `instrument` is captured by reference and must outlive the clip.
    jab.Call(1.8f, [plaster, &instrument] {
        plaster->SetPosition(instrument.target().position());
        plaster->SetActive(true);
    });
    instrument.anim->State("Injection2", jab.Event(2.2f, "AnimInjectionEnd"));
}

}  // namespace playhouse::tattoo
