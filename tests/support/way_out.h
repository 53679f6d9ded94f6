#pragma once

#include "tests/support/playthrough.h"

namespace playhouse {

/// From wherever the player is to the bare hub, as a grown-up would who was handed the game: by answering
/// whatever is open, the home buttons and the back key. Throws at a dead end.
void FindTheHub(Playthrough& player);

}  // namespace playhouse
