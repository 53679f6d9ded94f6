#pragma once

#include "games/tattoo/progress_bar.h"

namespace playhouse::tattoo {

/// "ProgressBar", at the left edge of the screen.
ProgressBar& UprightBar(Node parent);

}  // namespace playhouse::tattoo
