/*
 * Switches the layer that swallows taps, at once or after a delay. The free functions look up the
 * layer or the live blocker on each call, so no reference is kept from one scene to the next.
 */
#include "framework/input/block_clicks.h"

namespace playhouse {
namespace {

void SetBlocking(bool blocking) {
    if (const Ref<CanvasGroup> BlockAll = Find<CanvasGroup>("BlockAll")) BlockAll->blocksHits = blocking;
}

}  // namespace

void GameBlockClicks::SetBlockAll(bool blockRays) {
    SetBlocking(blockRays);
}

void GameBlockClicks::SetBlockAllDelay(float time, bool blockRays) {
    // Without this, an earlier delay could lift a newer block too soon.
    StopAllRoutines();
    StartRoutine(_SetBlockAll(time, blockRays));
}

Routine GameBlockClicks::_SetBlockAll(float time, bool blockRays) {
    co_await Wait{clock_, time};
    SetBlockAll(blockRays);
}

void BlockTaps() {
    SetBlocking(true);
}

void UnblockTaps() {
    SetBlocking(false);
}

void UnblockTapsAfter(float seconds) {
    if (const Ref<GameBlockClicks> blocker = Live<GameBlockClicks>())
        blocker->SetBlockAllDelay(seconds, false);
}

void BlockTapsFor(float seconds) {
    BlockTaps();
    UnblockTapsAfter(seconds);
}

}  // namespace playhouse
