/*
 * Measures the knife's height just before the first flick, and judges by it in every later wait
 * whether the knife is up for another stroke.
 */
#include "tests/support/child_knife.h"

namespace playhouse {
namespace {

/// How far below its height at the first stroke the knife may rest and still look raised.
constexpr float kRaisedWithin = 60;

}  // namespace

void CutAsAChild(ChildFinger& finger, Vec2 stroke, const std::function<bool()>& done,
                 const std::function<void(int)>& beforeStroke) {
    std::optional<float> raised;
    const auto flick = [&](const Spot& from, const Spot& to) {
        if (!raised) raised = Spot("Knife").pixel().y;
        finger.Flick(from, to);
    };
    const auto followHand = [&](const HandHint& hint) { flick(hint.from, hint.to); };
    finger.UntilSeen(
        "the hand", [&] { return raised.has_value(); }, followHand);
    const auto knifeRaised = [&] {
        // With a first height of 500, a knife at rest at 441 counts as raised, and one at 440 does
        // not.
        return finger.StandsStill("Knife") && Spot("Knife").pixel().y > *raised - kRaisedWithin;
    };
    for (int strokes = 1; !done(); ++strokes) {
        // A hand followed during this wait makes a stroke that `strokes` does not count.
        finger.UntilSeen(
            "the knife to rise", [&] { return done() || knifeRaised(); }, followHand);
        if (done()) break;
        if (beforeStroke) beforeStroke(strokes);
        // Read only after `beforeStroke`, which may let time pass.
        const Vec2 grip = Spot("Knife").pixel();
        flick(grip, grip + stroke);
    }
}

}  // namespace playhouse
