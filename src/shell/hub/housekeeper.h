#pragma once

#include "platform/core/heap.h"
#include "platform/platform.h"

namespace playhouse {

/// Gives back the memory of the game that was just left. Within a game small blocks are kept, since the next
/// scene loads three times as fast into memory that has been used before; large ones go back as they are
/// freed.
class Housekeeper : public Component {
    /// By then the hub has been drawn, and has taken what it needs.
    static constexpr float kSettleSeconds = 0.6f;

    void OnStart() override {
        CallAfter("ReturnFreeMemory", kSettleSeconds, [this] { Tidy(); });
    }
    /// A player who goes straight on to the next game would otherwise take the last one's memory along.
    void OnDestroy() override { Tidy(); }

    void Tidy() {
        if (!std::exchange(tidied_, true)) ReturnFreeMemory();
    }

    bool tidied_ = false;
};

}  // namespace playhouse
