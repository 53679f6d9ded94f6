/*
 * Works through the salon with one finger, stage by stage: outline, colour, and, on request,
 * erasing. The stages are tied together by the salon's Phase, which most of them await before
 * touching anything, so they have to be called in the order in which the game moves on. Machine
 * stages share one scheme: TakeMachine puts the finger down and returns an offset, SweepHeld adds
 * it to steer the tip over the stencil, and MopUp goes over what is left. TakeTool likewise leaves
 * the finger down, and its caller lifts it.
 */
#include "tests/support/tattoo_salon_road.h"

#include "games/tattoo/tattoo_machine.h"

namespace playhouse::tattoo {
namespace {

using enum SalonPhase;

constexpr const char* kGrip = "TattooMachine/Grip";
constexpr int kMostStrokes = 200;

Vec2 StencilCentre() {
    return Spot(SalonRules().stencil->object()).pixel();
}

bool MachineIsOut() {
    return SalonRules().tattooMachine->running();
}

void TapTile(Playthrough& player, const std::string& tray, int number) {
    const std::string tile = fmt::format("{}/ScrollRect/Content/Button{}", tray, number);
    player.UntilTouchable(tray + "/ButtonScrollNext");
    player.Wait(0.3f);
    // Measured anew at each call, since the tile moves while the tray scrolls. A tile 600 pixels
    // right of the centre has ButtonScrollNext held until it is less than 250 away; one 100 away
    // is tapped where it is.
    const auto offCentre = [&] { return Spot(tile).pixel().x - kScreenSize.x / 2; };
    if (std::abs(offCentre()) > 250) {
        player.Down(tray + (offCentre() > 0 ? "/ButtonScrollNext" : "/ButtonScrollPrev"));
        player.Until("the tile to come into view", [&] { return std::abs(offCentre()) < 250; });
        player.Up();
    }
    player.Press(tile);
}

/// Moves the finger to and fro about a point until something has happened.
void Scrub(Playthrough& player, Vec2 about, float width, const std::function<bool()>& done) {
    // Asks `done` before each stroke, so nothing moves if it already holds. After 200 strokes, 30
    // seconds of moves, it returns without an error, and it is left to a later wait to notice.
    for (int stroke = 0; stroke < kMostStrokes && !done(); ++stroke)
        player.Move(0.15f, about + Vec2{stroke % 2 == 0 ? width : -width, 0});
}

/// Takes the tip over some of the stencil's eight rows, counted from the top.
void SweepHeld(Playthrough& player, Vec2 hold, int firstRow, int endRow) {
    const Affine toWorld = SalonRules().stencil->object().toWorld();
    for (int row = firstRow; row < endRow && MachineIsOut(); ++row) {
        // Rows lie 32 apart in the stencil's own space, from y = 112 for row 0 to y = -112 for row
        // 7. Even rows run left to right and odd ones back, so row 0 ends at (124, 112) and row 1
        // starts just below at (124, 80).
        const Vec2 start{row % 2 == 0 ? -124 : 124, 112 - 32 * row};
        player.Move(0.2f, WorldToScreen(toWorld * start) + hold);
        player.Move(0.6f, WorldToScreen(toWorld * Vec2{-start.x, start.y}) + hold);
    }
}

/// Goes wherever the ring would show that something is left.
void MopUp(Playthrough& player, Vec2 hold) {
    for (int stroke = 0; stroke < kMostStrokes && MachineIsOut(); ++stroke) {
        const std::optional<Vec2> spot = SalonRules().tattooMachine->SpotLeft();
        if (!spot) break;
        for (const float wiggle : {-6, 6}) player.Move(0.2f, WorldToScreen(*spot) + hold + wiggle);
    }
    // Lifts the finger however the loop ended, so Trace and Laser, which finish with this, need no
    // Up of their own.
    player.Up();
}

void TakeTool(Playthrough& player, const std::string& button) {
    player.UntilTouchable(button + "/Tool");
    player.Wait(0.3f);
    player.Down(button + "/Tool");
}

}  // namespace

// Looks the salon up at every call and dereferences the result, so the salon scene has to be
// loaded first. TapStencil waits for it.
TattooSalonGameplay& SalonRules() {
    return *Find<TattooSalonGameplay>();
}

void SalonRoad::WholeTattoo(int stencil, int ink) {
    Outline(stencil);
    TapInk(ink);
    Colour();
    player.Press("ButtonNext");
    player.Until("TattooPicture");
}

void SalonRoad::Outline(int stencil) {
    TapStencil(stencil);
    Rub();
    Peel();
    Trace();
    Wipe();
}

void SalonRoad::Erase() {
    player.Press("ButtonErase");
    Soak();
    Laser();
    Foam();
    Polish();
}

void SalonRoad::TapStencil(int stencil) {
    player.Until("TattooSalon");
    Shot("stencils", 2.5f);
    TapTile(player, "TattooButtonsHolder", stencil);
}

void SalonRoad::TapInk(int ink) {
    TapTile(player, "InkButtonsHolder", ink);
}

void SalonRoad::Rub() {
    Await(StencilShown);
    Shot("rub", 0.4f);
    player.Down(StencilCentre());
    Scrub(player, StencilCentre(), 70, [] { return SalonRules().Phase == RubbedOn; });
    player.Up();
}

void SalonRoad::Peel() {
    Await(RubbedOn);
    Shot("peel", 0.4f);
    player.Down("PeelPoint");
    player.Move(0.6f, Spot("PeelPoint").pixel() + Vec2{-220, 240});
    Shot("peeling");
    player.Up();
}

void SalonRoad::Trace() {
    Await(Tracing);
    Shot("machine", 2.6f);
    const Vec2 hold = TakeMachine();
    SweepHeld(player, hold, 0, 5);
    Shot("tracing");
    SweepHeld(player, hold, 5, 8);
    MopUp(player, hold);
}

void SalonRoad::Wipe() {
    Shot("wipe", 2.8f);
    TakeTool(player, "ButtonWipe");
    player.Move(0.4f, StencilCentre());
    player.Wait(0.5f);
    player.Up();
    Await(Colouring);
    Shot("inks", 0.6f);
}

// Eight rows and no MopUp: skin that the sweep misses stays uncoloured. That is why the finger is
// lifted here.
void SalonRoad::Colour() {
    const Vec2 hold = TakeMachine();
    SweepHeld(player, hold, 0, 5);
    Shot("colouring");
    SweepHeld(player, hold, 5, 8);
    player.Up();
}

Vec2 SalonRoad::TakeMachine() {
    player.Until("the machine", [] {
        const Ref<Object> machine = Find("TattooMachine");
        return machine && Pointers().Reaches(Spot(kGrip).pixel(), *machine);
    });
    // The machine keeps its offset from where the finger came down, and the finger moves on to take it.
    const Vec2 grip = Spot(kGrip).pixel();
    // Has to be measured before the finger comes down and the machine starts to follow. With the
    // grip at (500, 400) and the machine at (420, 520), hold is (80, -120); to put the tip on
    // (300, 300), the finger goes to (380, 180).
    const Vec2 hold = grip - Spot("TattooMachine").pixel();
    player.Down(kGrip);
    player.Move(0, grip + Vec2{0, 40});
    return hold;
}

void SalonRoad::Sweep(int firstRow, int endRow) {
    SweepHeld(player, TakeMachine(), firstRow, endRow);
    player.Up();
}

void SalonRoad::Dab() {
    constexpr float kDabSeconds = 0.1f;
    // The laser looks at the skin as soon as it is taken, so it must not be taken once the tattoo is off.
    const auto erased = [] {
        // The pixels count only while Lasering. In a tracing this stays false, and the dabs go on
        // until SpotLeft has nothing more or the machine stops running.
        return SalonRules().Phase == Lasering && IsErased(SalonRules().paintEngine->pixels);
    };
    for (int dab = 0; dab < kMostStrokes && MachineIsOut() && !erased(); ++dab) {
        const std::optional<Vec2> spot = SalonRules().tattooMachine->SpotLeft();
        if (!spot) break;
        // Each dab ends by letting go, so the machine has to be taken afresh, and the offset
        // measured again, for the next one.
        const Vec2 hold = TakeMachine();
        player.Move(kDabSeconds, WorldToScreen(*spot) + hold);
        player.Up();
    }
}

void SalonRoad::Soak() {
    Await(Soaking);
    TakeTool(player, "ButtonCotton");
    Shot("soaking", 0.85f);
    // The finger stays on the cotton until the progress bar runs; only then is it carried to the
    // skin.
    player.Until("the cotton to be soaked", [] { return SalonRules().progressBar->running(); });
    player.Move(0.4f, StencilCentre());
    Scrub(player, StencilCentre(), 40, [] { return SalonRules().progressBar->value() > 0.7f; });
    Shot("cotton");
    // A second scrub, because the first pauses at 0.7 of the bar for a picture taken in mid-rub.
    // This one goes on until the phase changes.
    Scrub(player, StencilCentre(), 40, [] { return SalonRules().Phase == Lasering; });
    player.Up();
}

void SalonRoad::Laser() {
    Await(Lasering);
    const Vec2 hold = TakeMachine();
    SweepHeld(player, hold, 0, 4);
    Shot("laser");
    SweepHeld(player, hold, 4, 8);
    MopUp(player, hold);
    Await(Erased);
}

void SalonRoad::Foam() {
    TakeTool(player, "ButtonCream");
    player.Move(0.4f, StencilCentre());
    // The cream is held in place until the phase changes, unlike the wipe, which is let go after
    // half a second and awaited afterwards.
    Await(Foamed);
    player.Up();
    Shot("foam", 1);
}

void SalonRoad::Polish() {
    TakeTool(player, "ButtonCloth");
    player.Move(0.4f, StencilCentre());
    Scrub(player, StencilCentre(), 40, [] { return SalonRules().progressBar->value() > 0.7f; });
    Shot("cloth");
    Scrub(player, StencilCentre(), 40, [] { return SalonRules().Phase == Clean; });
    player.Up();
    player.Wait(3);
    Shot("clean");
}

// Matches this exact phase only, so waiting for one that the salon has already passed does not
// succeed.
void SalonRoad::Await(SalonPhase phase) {
    player.Until(fmt::format("phase {}", static_cast<int>(phase)),
                 [phase] { return SalonRules().Phase == phase; });
}

// Returns before the wait when `shots` is empty, so a run without pictures skips these pauses. A
// pause that a step depends on has to be a Wait of its own.
void SalonRoad::Shot(const std::string& name, float after) {
    if (shots.empty()) return;
    player.Wait(after);
    player.Shot(fmt::format("tattoo/{}_{}", shots, name));
}

}  // namespace playhouse::tattoo
