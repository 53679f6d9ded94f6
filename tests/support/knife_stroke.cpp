#include "tests/support/knife_stroke.h"

namespace playhouse {
namespace {

constexpr float kGoBackSeconds = 0.3f;
constexpr float kLookSeconds = 1;
/// From the knife's middle, on the blade, up to its handle.
constexpr Vec2 kUpToTheHandle{0, 220};

}  // namespace

void QuickStroke(Player& player, float seconds, AfterStroke then, float length, Grip where) {
    const Vec2 grip = Spot("Knife").pixel() + (where == Grip::Handle ? kUpToTheHandle : Vec2{0});
    player.Down(grip);
    player.Move(seconds, grip - Vec2{0, length});
    if (then == AfterStroke::HoldStill) player.Wait(kLookSeconds);
    if (then == AfterStroke::GoBack) player.Move(kGoBackSeconds, grip);
    player.Up();
    player.Wait(kLookSeconds);
}

}  // namespace playhouse
