#include "tests/support/tattoo_child_road.h"

#include "games/tattoo/hospital_scene.h"
#include "games/tattoo/tattoo_machine.h"
#include "tests/support/doors.h"
#include "tests/support/tattoo_salon_road.h"

namespace playhouse::tattoo {
namespace {

using enum SalonPhase;
using Stop = ChildFinger::Stop;

// What each step may take, as the rules time it: the curtain and the tap blocks, the hesitation before a hand
// comes and the hand's own round, and the animations that the step waits for. A child held up for more than
// twice that fails the road.
/// A second before the load, and the curtain.
const Task kChooseModel{"the choice of a model", 4};
/// The suggesting hand, the load a second after Next, and the curtain.
const Task kChoosePlace{"the choice of a place", 6};
/// The guide's 2 s of patience and its tap, and the stencil's fade and sparkle.
const Task kChooseStencil{"the choice of a stencil", 6};
/// The rub fills at 0.7 a second.
const Task kRubStencil{"the rubbing of the stencil", 1.5f};
/// The pull, and 2 s of sparkle before the machine comes.
const Task kPeel{"the peeling of the paper", 4};
/// The rules set no time for tracing; a steady hand goes over the stencil's eight rows in about 7 s, a patch
/// at each of a dozen reports a second. A screen that reports less often holds each patch for longer.
Task TracingAt(float movesPerSecond) {
    constexpr float kSeconds = 8, kReckonedAt = 12;
    return {"the tracing", kSeconds * std::max(1.f, kReckonedAt / movesPerSecond)};
}
/// The guide's 2 s of patience and its 1.8 s move, the cloth's wipe, and 2 s of sparkle before the inks.
const Task kWipe{"the wiping of the drops", 8};
/// Colouring is the child's own; this is a few sweeps over the tattoo.
const Task kColour{"the colouring", 10};
/// The load a second after Next, the curtain, and the picture's own tap block.
const Task kPicture{"the finished picture", 6};
/// The coach comes after 2.5 s of hesitation and takes 2 s to bring the instrument; the glide takes 0.5 s.
const Task kExams[]{
    {"the blood pressure", 10},  ///< Then three pumps, at least 1 s apart.
    {"the heart", 8},
    {"the temperature", 8},
    {"the pad", 9},  ///< Soaked, then 20 tests of a moving pad, 0.1 s apart.
    {"the injection", 8},
};

constexpr const char* kFirstInk = "InkButtonsHolder/ScrollRect/Content/Button1";

/// How far a child's rubbing goes from the middle of what it rubs.
constexpr float kRubArm = 30;
/// How the child sees what is left pale: what differs this much from bare skin is drawn, and what still
/// differs no more than this from how it first looked has not been gone over.
constexpr float kDrawn = 0.1f, kUnchanged = 0.03f;
constexpr int kEyeStep = 4;
/// The side of the patches that a child takes the machine's tip over, one at each move.
constexpr float kTipSteps = 40;
constexpr float kWiggle = 8;
/// Where a child watches a thing come to rest, and how little may change there for it to look still.
constexpr float kStillReach = 120, kStill = 0.01f;
/// In pixels a second.
constexpr float kHandSpeed = 500;
/// A colouring stroke that changes less of the tattoo than this shows the child that it is done.
constexpr float kColouredOn = 0.01f;

bool Differs(Rgba a, Rgba b, float tolerance) {
    const auto far = [tolerance](int x, int y) { return std::abs(x - y) > tolerance * 255; };
    return far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b);
}

/// What the end of an exam looks like: its tick on the medical record, or for the pad and the injection, that
/// the ring where the child `worked` came and went.
std::function<bool()> ExamLooksOver(ChildFinger& child, Exam exam, const bool& worked) {
    switch (exam) {
        case Exam::BloodPressure:
        case Exam::Heart:
        case Exam::Temperature:
            // Its tick on the medical record, which comes to show it.
            return [&child, tick = static_cast<int>(exam) - 1] {
                const Ref<Object> record = Find("MedicalRecord");
                return record && child.Sees(record->Child(tick));
            };
        case Exam::Cotton:
        case Exam::Injection: break;
    }
    // The ring at the arm went once the pad had rubbed it clean or the needle had come to it, and what was
    // brought is back on its tile.
    return [&worked] { return worked; };
}

}  // namespace

ChildRoad::ChildRoad(Playthrough& player, Stop stop, float movesPerSecond)
    : player_(player),
      child_(player, {"ButtonMoreGames", OnPopUp("PopUpMoreGames", "ButtonYes")}, movesPerSecond),
      stop_(stop) {
    player.movesPerSecond = movesPerSecond;
}

void ChildRoad::Play() {
    Enter();
    ChooseModel();
    CheckUp();
    for (int place = 0; place < TattooGameData::kPlaceCount; ++place) Tattoo();
    player_.Until("the whole body", [this] { return child_.Sees("WholeBody"); });
    child_.Press("ButtonFlipModel");
    Leave();
}

void ChildRoad::Enter() {
    EnterGame(player_, kTattooDoor);
    child_.Press("ButtonPlay");
    player_.Until("SelectModel");
}

void ChildRoad::ChooseModel() {
    child_.Begin(kChooseModel);
    // The model in the middle is open from the start in either unlock mode.
    child_.Press("Model0");
    child_.UntilSeen("the hospital", [] { return Scenes().active() == "Hospital"; });
}

void ChildRoad::CheckUp() {
    bool worked = false;
    const auto onHint = [&](const HandHint& hint) {
        if (!hint.slides()) return child_.FollowHint(hint);
        worked = BringAlong(hint, "TutorialAnim/Circle");
    };
    for (const Exam exam :
         {Exam::BloodPressure, Exam::Heart, Exam::Temperature, Exam::Cotton, Exam::Injection}) {
        child_.Begin(kExams[static_cast<int>(exam) - 1]);
        worked = false;
        child_.UntilSeen("the exam's end", ExamLooksOver(child_, exam, worked), onHint);
    }
    Next("Select Place");
}

/// Whether the ring around the target came and went while the child worked there.
bool ChildRoad::BringAlong(const HandHint& hint, std::string_view ring) {
    constexpr float kBringSeconds = 0.8f;
    // The instrument may be busy a while before it follows, as the pad is while it is soaked; a child keeps
    // its finger moving there for about three seconds.
    constexpr int kTurnsToFollow = 12;
    const auto ringShown = [this, ring = std::string(ring)] { return child_.Sees(ring); };
    for (bool stopped = false;;) {
        player_.Down(hint.from);
        player_.Move(kBringSeconds, hint.to);
        RubAt(hint.to, [&](int turn) { return turn >= kTurnsToFollow || ringShown(); });
        const bool came = ringShown();
        if (!came || RubAt(
                         hint.to, [&](int) { return !ringShown(); }, !stopped)) {
            player_.Up();
            if (came) WaitUntilStill(Around(hint.from, Vec2{kStillReach}));
            return came;
        }
        player_.Up();
        child_.StopHalfway(stop_);
        stopped = true;
        // What was let go goes back to its place, which may take longer than the stop when a popup held it.
        WaitUntilStill(Around(hint.from, Vec2{kStillReach}));
    }
}

void ChildRoad::WaitUntilStill(Rect area) {
    Pixels seen = child_.Look();
    for (bool still = false; !still;) {
        player_.Wait(ChildFinger::kGlanceSeconds);
        Pixels now = child_.Look();
        still = ShareChanged(seen, now, area) < kStill;
        seen = std::move(now);
    }
}

bool ChildRoad::RubAt(Vec2 spot, const std::function<bool(int turn)>& done, bool mayStop) {
    constexpr int kTurnsBeforeStop = 3;
    for (int turn = 0; !done(turn); ++turn) {
        child_.CheckTime();
        if (mayStop && turn == kTurnsBeforeStop) return false;
        for (const float degrees : {0, 120, 240})
            player_.Move(child_.moveSeconds(), spot + kRubArm * Direction(degrees));
    }
    return true;
}

void ChildRoad::Tattoo() {
    child_.Begin(kChoosePlace);
    child_.UntilSeen(
        "the salon", [] { return Scenes().active() == "TattooSalon"; },
        [this](const HandHint& hint) {
            child_.FollowHint(hint);
            if (child_.Sees("TopButtonsHolder/ButtonNext")) child_.Press("TopButtonsHolder/ButtonNext");
        });
    ChooseStencil();
    RubStencil();
    Peel();
    Trace();
    WipeBlood();
    Colour();
    child_.Begin(kPicture);
    child_.Press("ButtonNext");
    player_.Until("TattooPicture");
    Next("Select Place");
}

void ChildRoad::ChooseStencil() {
    // Once the curtain has opened and the stencils have come.
    player_.Until("the stencils",
                  [this] { return child_.Sees("TattooButtonsHolder/ScrollRect/Content/Button1"); });
    bareSkin_ = child_.Look();
    child_.Begin(kChooseStencil);
    // The guide's hand taps a stencil, which comes onto the skin, and a hand shows how to rub it on.
    child_.UntilSeen("the stencil", [this] { return child_.Sees("StencilHolder") && child_.HandShown(); });
}

void ChildRoad::RubStencil() {
    // A child whose rubbing shows nothing lifts the finger and tries again.
    constexpr int kTurnsPerTry = 8;
    const HandHint hint = child_.WatchHint();
    child_.Begin(kRubStencil);
    // Where the hand rubs; the bar beside it fills as the child rubs, and goes once the stencil is on.
    const Vec2 centre = (hint.from + hint.to) / 2.f;
    bool filling = false;
    const auto rubbedOn = [&] {
        const bool shown = child_.Sees("ProgressBar");
        return std::exchange(filling, filling || shown) && !shown;
    };
    for (bool stopped = false, done = false; !done;) {
        player_.Down(centre + kRubArm * Direction(0));
        const bool finished = RubAt(
            centre, [&](int turn) { return (done = rubbedOn()) || turn == kTurnsPerTry; }, !stopped);
        player_.Up();
        if (!finished) {
            child_.StopHalfway(stop_);
            stopped = true;
        }
    }
}

void ChildRoad::Peel() {
    child_.Begin(kPeel);
    child_.UntilSeen("the peeling hand", [this] { return child_.HandShown().has_value(); });
    const HandHint hint = child_.WatchHint();
    child_.Flick(hint.from, hint.to);
    // At once: a flick along the hand's way pulls the paper as far as the hand does, and it goes.
    player_.Until(
        "the paper to come off", [this] { return !child_.Sees("StencilHolder/Paper"); }, kPeel.seconds);
}

void ChildRoad::Trace() {
    child_.Begin(TracingAt(child_.movesPerSecond()));
    player_.Until("the machine", [this] { return child_.Sees("TattooMachine"); });
    // It may still be on its way in: the child looks at what is left once it has come to rest.
    while (!child_.StandsStill("TattooMachine")) child_.CheckTime();
    paleStencil_ = child_.Look();
    machineWhenPale_ = MachineArea();
    // Once all is traced, the machine is put away.
    const auto traced = [this] { return !child_.Sees("TattooMachine"); };
    bool stopped = false;
    std::optional<Vec2> fingerToTip;
    const auto letGo = [&] {
        if (std::exchange(fingerToTip, std::nullopt)) player_.Up();
    };
    while (!traced()) {
        std::vector<Vec2> left = LeftToTrace(child_.Look());
        if (left.empty()) {
            letGo();
            child_.UntilSeen("the last of the lines",
                             [&] { return traced() || !LeftToTrace(child_.Look()).empty(); });
            continue;
        }
        if (!fingerToTip) fingerToTip = TakeMachine();
        if (!stopped) left.resize((left.size() + 1) / 2);
        TipOver(*fingerToTip, left);
        if (!stopped) {
            letGo();
            child_.StopHalfway(stop_);
            stopped = true;
        }
    }
    letGo();
}

std::vector<Vec2> ChildRoad::LeftToTrace(const Pixels& seen) const {
    const Rect area = StencilArea();
    const Rect machine = MachineArea();
    const auto left = [&](int x, int y) {
        const Vec2 at(x, y);
        if (machine.Contains(at) || machineWhenPale_.Contains(at)) return false;
        const bool drawn = Differs(paleStencil_.At(x, y), bareSkin_.At(x, y), kDrawn);
        return drawn && !Differs(seen.At(x, y), paleStencil_.At(x, y), kUnchanged);
    };
    // Patch by patch, a row of them back and forth, as a child would go over them.
    std::vector<Vec2> spots;
    for (int row = 0; area.max.y - row * kTipSteps >= area.min.y; ++row) {
        std::vector<Vec2> line;
        for (float x = area.min.x; x <= area.max.x; x += kTipSteps) {
            const Rect patch{{x, area.max.y - (row + 1) * kTipSteps},
                             {x + kTipSteps, area.max.y - row * kTipSteps}};
            int count = 0;
            for (int y = static_cast<int>(patch.min.y); y < patch.max.y; y += kEyeStep) {
                for (int px = static_cast<int>(patch.min.x); px < patch.max.x; px += kEyeStep)
                    count += left(px, y);
            }
            if (count > 1) line.push_back((patch.min + patch.max) / 2.f);
        }
        if (row % 2) std::ranges::reverse(line);
        spots.insert(spots.end(), line.begin(), line.end());
    }
    // What is too faint to see, the game rings.
    if (spots.empty() && child_.Sees("SpotLeft")) {
        const Vec2 ring = Spot("SpotLeft").pixel();
        for (const Vec2 wiggle : {Vec2{-kWiggle, 0}, Vec2{kWiggle, 0}}) spots.push_back(ring + wiggle);
    }
    return spots;
}

Rect ChildRoad::StencilArea() const {
    constexpr float kHalf = 128;
    const Affine toWorld = SalonRules().stencil->object().toWorld();
    Rect area{Vec2{kScreenSize}, Vec2{0}};
    for (const Vec2 corner : {Vec2{-kHalf, -kHalf}, {kHalf, -kHalf}, {-kHalf, kHalf}, {kHalf, kHalf}}) {
        const Vec2 pixel = WorldToScreen(toWorld * corner);
        area.min = glm::min(area.min, pixel);
        area.max = glm::max(area.max, pixel);
    }
    return area;
}

Rect ChildRoad::MachineArea() {
    constexpr Vec2 kReach{150, 160};
    return Around(Spot("TattooMachine/Grip").pixel(), kReach);
}

Vec2 ChildRoad::TakeMachine() {
    // The salon's drag threshold is half a centimetre.
    constexpr Vec2 kNudge{0, 80};
    const Vec2 finger = Spot("TattooMachine/Grip").pixel() + kNudge;
    player_.Down(finger - kNudge);
    player_.Move(3 * child_.moveSeconds(), finger);
    // It comes after the finger; the child waits to see where it hangs from it.
    player_.Until("the machine to hang still", [tip = Vec2{0}]() mutable {
        return Distance(std::exchange(tip, Spot("TattooMachine").pixel()), tip) < 0.5f;
    });
    return Spot("TattooMachine").pixel() - finger;
}

void ChildRoad::TipOver(Vec2 fingerToTip, const std::vector<Vec2>& spots) {
    // A patch at each report of the screen, or longer for a far one.
    Vec2 tip = Spot("TattooMachine").pixel();
    for (const Vec2 spot : spots) {
        child_.CheckTime();
        const float seconds = std::max(Distance(spot, tip) / kHandSpeed, child_.moveSeconds());
        player_.Move(seconds, spot - fingerToTip);
        tip = spot;
    }
    if (!spots.empty()) player_.Wait(child_.moveSeconds());
}

void ChildRoad::WipeBlood() {
    child_.Begin(kWipe);
    child_.UntilSeen(
        "the drops to be wiped", [this] { return child_.Sees(kFirstInk); },
        [this](const HandHint& hint) {
            if (!hint.slides()) return child_.FollowHint(hint);
            BringAlong(hint, "HandPointer/Ring");
        });
}

void ChildRoad::Colour() {
    child_.Begin(kColour);
    child_.Press(kFirstInk);
    const Rect area = StencilArea();
    Pixels before = child_.Look();
    for (int sweep = 0;; ++sweep) {
        const Vec2 fingerToTip = TakeMachine();
        std::vector<Vec2> rows;
        for (float y = area.max.y; y >= area.min.y; y -= 2 * kTipSteps) {
            rows.push_back({sweep % 2 ? area.max.x : area.min.x, y});
            rows.push_back({sweep % 2 ? area.min.x : area.max.x, y});
        }
        TipOver(fingerToTip, rows);
        player_.Up();
        Pixels after = child_.Look();
        if (ShareChanged(before, after, area) < kColouredOn) break;
        before = std::move(after);
    }
}

void ChildRoad::Leave() {
    child_.Press("TopButtonsHolder/ButtonHome");
    player_.Until(kTattooDoor.home);
    LeaveGame(player_);
}

void ChildRoad::Next(const std::string& scene) {
    child_.Press("TopButtonsHolder/ButtonNext");
    player_.Until(scene);
}

}  // namespace playhouse::tattoo
