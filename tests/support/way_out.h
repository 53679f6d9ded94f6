#pragma once

#include "tests/support/playthrough.h"

namespace playhouse {

/// From wherever the player is to the bare hub, as a grown-up would who was handed the game: by answering
/// whatever is open, the home buttons and the back key. Throws at a dead end.
void FindTheHub(Playthrough& player);

/// The two ways of opening locked things: by a gift card (1) and by gems (0).
inline constexpr int kUnlockModes[] = {1, 0};

/// A monkey seldom gets far by itself, so it is handed each station of a game in turn, for this long.
inline constexpr float kSecondsAtEachStation = 4;

/// How long a monkey is left alone: `usual`, or as many seconds as `PLAYHOUSE_MONKEY_SECONDS` says, for the
/// long runs of `tools/monkey.sh`.
float MonkeySeconds(float usual);

}  // namespace playhouse
