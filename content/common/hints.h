#pragma once

#include <vector>

#include "framework/tutorial/pointer_tutorial.h"

namespace playhouse {

/// Where the hand shows a hint, in canvas pixels. The hand lies below and to the right of its fingertip; a
/// `scale` of (1, -1) makes it reach down from above, as it must for the tray.
struct HintMarker {
    Vec2 from{0};
    Vec2 to{0};
    Vec2 scale{1};
};

/// The pointing hand with its fingertip at the origin, and the states "default", "pointerDown" and
/// "pointerTap".
Node Hand(Node parent, std::string name);

/// One that goes into a state by itself whenever it is shown, as a rule to tap.
Node BusyHand(Node parent, std::string name, std::string state = "pointerTap");

void LayOutHints(PointerTutorial& tutorial, const std::vector<HintMarker>& markers);

/// The hand of a scene and its markers, by marker number:  Hints<Tutorial1>(canvas, {{.from = {0, 200}}}).
template <typename GameTutorial>
GameTutorial& Hints(Node parent, const std::vector<HintMarker>& markers) {
    GameTutorial& tutorial = parent.Layer("Tutorial").Add<GameTutorial>();
    LayOutHints(tutorial, markers);
    return tutorial;
}

}  // namespace playhouse
