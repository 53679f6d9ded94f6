/*
 * Builds the pointing hand and equips a tutorial with it. Press makes the clip behind each of the
 * hand's states, Hand hangs those on a group, and BusyHand adds a transition that leaves
 * "default". LayOutHints gives the tutorial its start and end nodes and a transparent holder with
 * a hand in it.
 */
#include "content/common/hints.h"

namespace playhouse {
namespace {

constexpr Vec2 kHandFromFingertip{60, -85};
constexpr Vec2 kLifted{16, -22};

/// The finger comes down at `down` seconds and, if `up` lies within the clip, lifts again.
Clip Press(float seconds, float down, float up) {
    // An `up` of 99 puts the lifting keys far beyond the clip, so the finger stays down. The tap
    // has 0.55 s and an `up` of 0.3, so the glove is lifted again at 0.45 s, before the loop
    // restarts.
    Clip press(seconds);
    press.On("Glove")
        .Move({{0, kHandFromFingertip + kLifted},
               {down, kHandFromFingertip, Ease::In},
               {up, kHandFromFingertip},
               {up + 0.15f, kHandFromFingertip + kLifted}})
        .Swap({{0, "common/hand/up"}, {down, "common/hand/down"}, {up, "common/hand/up"}});
    // The step keeps the ring invisible until the finger lands; from then on it widens and fades.
    press.On("Ring")
        .Scale({{down, 0.3f}, {seconds, 1.1f, Ease::Out}})
        .Fade({{0, 0}, {down, 1, Ease::Step}, {seconds, 0}});
    return press;
}

}  // namespace

Node Hand(Node parent, std::string name) {
    constexpr float kNever = 99;
    const Node hand = parent.Group(std::move(name));
    hand.Picture("Ring", "common/hand/ring");
    hand.Picture("Glove", "common/hand/up");
    hand.Animate()
        .State("default", Press(0, 0.1f, kNever))
        .State("pointerDown", Press(0.7f, 0.15f, kNever))
        .State("pointerTap", Press(0.55f, 0.12f, 0.3f).Loop());
    return hand;
}

Node BusyHand(Node parent, std::string name, std::string state) {
    const Node hand = Hand(parent, std::move(name));
    hand.Animate().Add({.from = "default", .to = std::move(state)});
    return hand;
}

void LayOutHints(PointerTutorial& tutorial, const std::vector<HintMarker>& markers) {
    const Node root = tutorial.object();
    for (int n = 0; const HintMarker& marker : markers) {
        tutorial.tutStartPos.push_back(
            root.Group(fmt::format("Start{}", n)).At(marker.from).Scale(marker.scale.x, marker.scale.y));
        // The number advances only here, so both nodes of a marker share it: the first gets
        // "Start0" and "End0".
        tutorial.tutEndPos.push_back(root.Group(fmt::format("End{}", n++)).At(marker.to));
    }

    const Node holder = root.Layer("PointerHolder").Alpha(0);
    holder.Animate()
        .State("Hidden")
        .State("ShowTutorial", Clip(0.2f).Fade({{0, 0}, {0.2f, 1}}))
        .State("HideTutorial", Clip(0.15f).Fade({{0, 1}, {0.15f, 0}}));
    tutorial.animTutorialHolder = holder;
    tutorial.animTutorial = Hand(holder, "Pointer");
}

}  // namespace playhouse
