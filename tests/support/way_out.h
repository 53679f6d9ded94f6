#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/playthrough.h"

namespace playhouse {

/// From wherever the player is to the bare hub, as a grown-up would who was handed the game: by answering
/// whatever is open, the home buttons and the back key. Throws at a dead end.
void FindTheHub(Playthrough& player);

/// The two ways of opening locked things: by a gift card (1) and by gems (0).
inline constexpr int kUnlockModes[] = {1, 0};

/// How long a monkey is left alone: `usual`, or as many seconds as `PLAYHOUSE_MONKEY_SECONDS` says, for the
/// long runs of `tools/monkey.sh`.
float MonkeySeconds(float usual);

/// A place in a game, and the finger's way there from the game's start.
using Station = std::pair<std::string, std::function<void()>>;

/// A monkey seldom gets far by itself, so it is handed each station in turn, in both unlock modes, after
/// `begin` has started the app afresh (with the mode in `options`) and the station's way has been followed;
/// a grown-up then takes it back to the hub. Fails on any fault.
void HandEachStationToAMonkey(Playthrough& player, const std::vector<Station>& stations,
                              const std::function<void()>& begin);

}  // namespace playhouse
