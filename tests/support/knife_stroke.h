#pragma once

#include "tools/drive/player.h"

namespace playhouse {

/// What the finger does once a stroke of the knife has gone through.
enum class AfterStroke { Lift, HoldStill, GoBack };
/// Where the finger takes the knife: a child may hold it by its blade or by its handle, high above.
enum class Grip { Blade, Handle };

/// A quick stroke down from the knife's grip, as a child flicks it, then that, and a second to see the cut.
void QuickStroke(Player& player, float seconds, AfterStroke then, float length, Grip grip = Grip::Blade);

}  // namespace playhouse
