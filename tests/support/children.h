#pragma once

#include <ostream>

#include "tests/support/child_finger.h"
#include "tests/support/way_out.h"

namespace playhouse {

/// A child who plays a game's road: whether locked things are opened by gift cards, and how many moves a
/// second its finger reports.
struct Child {
    int video;
    float movesPerSecond;

    friend void PrintTo(const Child& child, std::ostream* out) {
        *out << (child.video ? "videos" : "gems") << ", " << child.movesPerSecond << " moves a second";
    }
};

/// Each game's child road is played in both unlock modes at a touch screen's rate, and in one at half of it.
inline constexpr Child kChildren[] = {
    {kUnlockModes[0], ChildFinger::kMovesPerSecond},
    {kUnlockModes[1], ChildFinger::kMovesPerSecond},
    {kUnlockModes[0], ChildFinger::kMovesPerSecond / 2},
};

/// The name of a test that one of them plays, as "videos_12".
inline std::string NameOf(const Child& child) {
    return fmt::format("{}_{}", child.video ? "videos" : "gems", child.movesPerSecond);
}

}  // namespace playhouse
