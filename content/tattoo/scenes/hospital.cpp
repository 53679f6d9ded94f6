/*
 * Builds the examination before a tattoo: the patients, the record with its ticks, and five
 * instruments that are dragged from the tray to the patient. Each instrument is made from its row
 * in kKits and then given the holders, pointer and tray that it shares with the others. From then
 * on two callbacks read the instruments' phases in each frame: one moves a coaching hand, the
 * other shows or hides the shelf. Both work on a copy of the list, so they are set up after the
 * last instrument is in it.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/tattoo/scenes/cast.h"
#include "content/tattoo/scenes/instruments.h"
#include "content/tattoo/scenes/progress_bar.h"
#include "content/tattoo/scenes/scenes.h"
#include "games/tattoo/tattoo_animation_events.h"

namespace playhouse::tattoo {
namespace {

using Phase = Instrument::Phase;
using Instruments = std::vector<Ref<Instrument>>;

struct Kit {
    Exam exam;
    const char* button;
    const char* item;
    void (*draw)(const Stage&, Instrument&);
    Vec2 onWoman, onMan;
    float snapScale = 1;
    /// From the finger, which would hide it otherwise.
    Vec2 tip{-50, 50};
};

// In the order of the tray, and of the icons' sheet.
constexpr std::array<Kit, 5> kKits{{
    {Exam::BloodPressure, "ButtonCuff", "BloodPressureInstrument", Cuff, {152, -10}, {174, -16}, 1.05f},
    {Exam::Heart, "ButtonStethoscope", "Stethoscope", Stethoscope, {10, 70}, {-10, 50}},
    {Exam::Temperature, "ButtonThermometer", "Thermometer", Thermometer, {4, 238}, {4, 231}, 1, {-30, 40}},
    {Exam::Cotton, "ButtonCotton", "Cotton", CottonPad, {152, -4}, {168, -4}, 1, {-12, 24}},
    {Exam::Injection, "ButtonInjection", "Injection", Injection, {152, -4}, {168, -4}, 0.9f},
}};

constexpr Vec2 kTrayAway{0, -240};
constexpr float kHintAfterSeconds = 2.5f;

Node Patient(Node parent, const Sitter& sitter) {
    const Node patient = parent.Group(std::string(sitter.name)).At(0, 350).Plays(Bob(3, 3.6f)).Hidden();
    patient.Picture("Seated", sitter.Part("seated")).At(sitter.seated);
    patient.Picture("Blink", sitter.Part("seated_blink")).At(0, -24).Plays(Blinking());
    patient.Picture("MouthOpen", sitter.Part("mouth_open")).At(0, -112);
    return patient;
}

void MedicalRecord(Node parent, HospitalScene& scene) {
    constexpr Vec2 kShown{0, -150}, kAway{-720, -260};
    const Node record =
        parent.Picture("MedicalRecord", "tattoo/hospital/record").At(kAway).Scale(0.9f).Turn(-4);
    // The order fills ExamCheck from the top line of the record to the bottom one. A tick starts
    // hidden and pops in 0.3 s after it is shown.
    for (const float y : {122, -34, -190}) {
        const Node tick = record.Picture("Tick", "tattoo/hospital/record_tick").At(111, y + 6).Hidden();
        scene.ExamCheck.push_back(tick.Plays(Clip().With(PopIn(), 0.3f)));
    }
    record.Animate()
        .State("Away")
        .State("MedicalRecordShow", Clip(0.35f).Move({{0, kAway}, {0.35f, kShown, Ease::OutBack}}))
        .State("MedicalRecordHide", Clip(0.35f).Move({{0, kShown}, {0.35f, kAway, Ease::InBack}}));
    scene.MedicalRecord = record;
}

Node Sliding(Node shelf) {
    constexpr float kSeconds = 0.25f;
    // Both states are still poses; the movement is the 0.25 s fade between them. "Away" comes
    // first, so a shelf starts 240 below its place until "bShow" is set.
    shelf.Animate()
        .State("Away", Parked(kTrayAway))
        .State("Shown", Parked({0, 0}))
        .Add({.to = "Shown", .when = BoolIs("bShow", true), .fade = kSeconds})
        .Add({.to = "Away", .when = BoolIs("bShow", false), .fade = kSeconds});
    return shelf;
}

/// A ring around the target, or a hand on what is to be tapped. It reaches the tray from above.
Node Pointer(Node parent) {
    const Node pointer = parent.Group("TutorialAnim");
    pointer.Picture("Circle", "tattoo/target_ring").Plays(Spin(6).With(Pulse(0.1f, 1)));
    const Node hand = BusyHand(pointer, "Hand");
    hand.EachFrame([hand] {
        // The hand's position is in world units and the tray's in pixels, hence the factor.
        // Anything lower than 240 above the tray's place counts as on the tray, and there the hand
        // is turned upside down.
        const bool onTray = hand->position().y * kPixelsPerUnit < kTrayPlace.y - kTrayAway.y;
        hand.Scale(-1, onTray ? -1 : 1);
    });
    const auto showing = [](bool circle, bool tapping) {
        return Clip().On("Circle").Show({{0, circle}}).On("Hand").Show({{0, tapping}});
    };
    pointer.Animate()
        .State("default", showing(false, false))
        .State("Circle", showing(true, false))
        .State("HandPointer", showing(false, true));
    return pointer;
}

Instrument& ExamButton(const Stage& stage, Node shelf, const Kit& kit) {
    // Exams count from 1 and the icons from 0. The same index sets the place: an exam with the
    // value 3 gets icon 2 and stands in the middle, at x 0. Reordering the exams moves both.
    const int index = static_cast<int>(kit.exam) - 1;
    const bool pale = kit.exam == Exam::Temperature || kit.exam == Exam::Cotton;
    const Node button = shelf.Picture(kit.button, TileSprite(pale ? TileLook::Sky : TileLook::Plain))
                            .At(kTilePitch * (index - 2), -4);
    const Node handle = button.TouchArea(fmt::format("{}Handle", kit.item), {kTilePitch, 170});
    const Node item = handle.Group(kit.item).With<TattooAnimationEvents>();
    item.Animate().State("Held", PopIn(0.2f));

    Instrument& instrument = handle.Add<Instrument>(kit.exam);
    instrument.hospital = stage.camera;
    instrument.icon = button.Picture("Icon", {"tattoo/tool_icons", index}).Scale(0.8f);
    instrument.dragItem = item;
    instrument.anim = item;
    instrument.TestPoint = item.Group("Tip").At(kit.tip);
    instrument.TargetPoint = stage.canvas.Group(fmt::format("{}OnWoman", kit.item)).At(kit.onWoman);
    instrument.TargetPointMan = stage.canvas.Group(fmt::format("{}OnMan", kit.item)).At(kit.onMan);
    instrument.snapScale = kit.snapScale;

    const Node stars = stage.canvas.Particles("Stars", StarBurst(560)).At(kit.onWoman);
    Clip cheer = PopIn().Call(0, Bursting(stars));
    // Only the pad and the injection, which come after the thermometer, get this sound with their
    // mark.
    if (kit.exam > Exam::Temperature) cheer.Call(0, Sounding("common/well_done"));
    instrument.doneMark = button.Picture("DoneMark", "tattoo/done_mark").At(44, 54).Plays(cheer).Hidden();
    kit.draw(stage, instrument);
    return instrument;
}

bool AnyIn(const Instruments& instruments, Phase phase) {
    return std::ranges::any_of(instruments, [phase](const auto& one) { return one->phase() == phase; });
}

/// The instrument that a child who hesitates should drag, if any.
Ref<Instrument> NextToTake(const Instruments& instruments) {
    // While one instrument is at work there is nothing to suggest. Otherwise one that is already
    // off its button goes before those still on theirs, and within a phase the order of kKits
    // decides. The result is empty if none is in either phase.
    if (AnyIn(instruments, Phase::AtWork)) return {};
    for (const Phase phase : {Phase::Out, Phase::OnButton}) {
        for (const Ref<Instrument>& instrument : instruments) {
            if (instrument->phase() == phase) return instrument;
        }
    }
    return {};
}

/// After a quiet while, a hand carries a picture of that instrument to the model.
void Coach(Node layer, const Instruments& instruments) {
    constexpr float kRoundSeconds = 2;
    const Node hand = layer.Group("Coach").Hidden();
    const Node tile = hand.Picture("Tile", TileSprite(TileLook::Chosen)).Alpha(0.9f);
    const Node picture = tile.Picture("Picture", "tattoo/tool_icons").Size(112, 112);
    BusyHand(hand, "Hand", "pointerDown").At(36, -30);
    // The quiet time is kept in the callback itself, which is why it is mutable. It falls back to
    // 0 whenever a pointer is held, nothing is left to take, or the pointer's animator is showing
    // something.
    layer.EachFrame([hand, picture, instruments, quiet = 0.f]() mutable {
        const Ref<Instrument> next = NextToTake(instruments);
        const bool waiting = next && !Input().pointerHeld() && next->tutorialAnim->state() == "default";
        quiet = waiting ? quiet + Time().delta() : 0;
        hand->SetActive(quiet > kHintAfterSeconds);
        // Past this line the instrument is sure to exist: the hand is active only if the quiet
        // time is above 2.5 s, and a frame without an instrument sets that to 0.
        if (!hand->activeSelf()) return;
        picture.Get<Image>().sprite = next->icon->Get<Image>()->sprite;
        // Each round of 2 s waits 0.5 s at the button, travels for 1 s and rests 0.5 s at the
        // target. After 3.5 s of quiet the time is 1, which gives 0.5, half of the way; after 5 s
        // a new round is 0.5 s old and about to set off.
        const float time = std::fmod(quiet - kHintAfterSeconds, kRoundSeconds);
        hand->SetPosition(Lerp(next->object().position(), next->target().position(),
                               Eased(Ease::Smooth, Clamp01(time - 0.5f))));
    });
}

}  // namespace

void Hospital(const Stage& stage) {
    HospitalScene& scene = stage.camera.Add<HospitalScene>();
    const Node patients = stage.canvas.Group("Patients");
    for (const Sitter& sitter : kSitters) scene.Characters.push_back(Patient(patients, sitter));
    const Node under = stage.canvas.Layer("TutorialHolderUnder");

    // The pad and the injection have a shelf of their own behind the tray, which stays when the tray has
    // left.
    const Node shelf =
        Sliding(stage.menus.Panel("Shelf", "common/shelf_panel", {350, 200}, {64, 64}).At(225, -598));
    const Node tray = Sliding(Tray(stage.menus, "BottomButtonsHolder"));
    // Placed like the tray, so that ExamButton can work out the places of all five buttons by one
    // formula, whichever holder they are in.
    const Node extras = Sliding(stage.menus.Group("Extras").At(kTrayPlace));
    scene.ButtonsHolderAnim = tray;
    MedicalRecord(stage.menus, scene);
    const Node held = stage.menus.Layer("ActiveItemHolder");
    const Node over = stage.menus.Layer("TutorialHolderOver");
    const Node pointer = Pointer(under);

    Instruments instruments;
    for (const Kit& kit : kKits) {
        // The first three exams go on the tray and the last two on the extras, so this comparison
        // relies on the order of the exams.
        Instrument& instrument = ExamButton(stage, kit.exam <= Exam::Temperature ? tray : extras, kit);
        instrument.ActiveItemHolder = held;
        instrument.ButtonsHolderAnim = tray;
        instrument.tutorialAnim = pointer;
        instrument.TutorialHolderUnder = under;
        instrument.TutorialHolderOver = over;
        if (kit.exam == Exam::Cotton) instrument.progressBar = UprightBar(stage.canvas);
        instruments.emplace_back(instrument);
    }
    Coach(over, instruments);
    tray.EachFrame([=, &scene] {
        const bool busy = AnyIn(instruments, Phase::Out) || AnyIn(instruments, Phase::AtWork);
        // The shelf and its two buttons show whenever the tray does. With the tray away they still
        // show as long as no instrument is out or at work and the injection is not done: they
        // leave while the pad is in use, return for the injection, and stay away after it.
        const bool shown = tray.Animate().GetBool("bShow") || (!busy && !scene.IsDone(Exam::Injection));
        for (const Node part : {shelf, extras}) part.Animate().SetBool("bShow", shown);
    });

    HomeAndMoreGames(stage, scene);
    const Node next = NextButton(stage.top).OnClick(scene, &HospitalScene::ButtonNextClicked).Hidden();
    const Node confetti = Celebration(stage.menus.Group("BelowTheFace").At(0, -400));
    // The burst hangs on a child of the hidden button, so that the confetti comes with the button
    // when the scene shows it.
    next.Group("Cheer").Plays(Clip(0.1f).Call(0, Bursting(confetti)));
    scene.ButtonNext = next;
}

}  // namespace playhouse::tattoo
