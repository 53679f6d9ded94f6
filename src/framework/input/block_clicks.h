#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Switches the layer "BlockAll", which swallows every tap while something animates.
class GameBlockClicks : public Component {
public:
    /// A change that is waiting still applies when its time comes.
    void SetBlockAll(bool blockRays);
    /// Replaces a change that is waiting.
    void SetBlockAllDelay(float time, bool blockRays);

protected:
    explicit GameBlockClicks(Wait::For clock) : clock_(clock) {}

private:
    Routine _SetBlockAll(float time, bool blockRays);

    Wait::For clock_;
};

/// The slushy and chips games' delays run on while time is stopped.
class BlockClicks : public GameBlockClicks {
public:
    BlockClicks() : GameBlockClicks(Wait::For::RealTime) {}
};
using BlockClicks_to = BlockClicks;

class BlockClicksFlower : public GameBlockClicks {
public:
    BlockClicksFlower() : GameBlockClicks(Wait::For::GameTime) {}
};
using BlockClicks_Girl = BlockClicksFlower;

// Through the scene's blocker. Without a "BlockAll" there is nothing to switch.
void BlockTaps();
void UnblockTaps();
void UnblockTapsAfter(float seconds);
/// Blocks now, and lifts the block later.
void BlockTapsFor(float seconds);

}  // namespace playhouse
