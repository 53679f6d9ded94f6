#pragma once

#include "games/common/draggable.h"

namespace playhouse {

class PeelPotatoScene;

/// A tool that works on the potato, a hit at a time, while what it sprays lands on it. It stays where it is
/// let go.
class PotatoTool : public Draggable {
public:
    Ref<PeelPotatoScene> pps;
    Ref<Object> TestPoint;  ///< Where the water or the air lands, which must be on the potato.
    /// Done with this potato: it cannot be picked up, and makes no hits.
    bool bIskoriscen = false;

    /// Ends the drag, if there is one.
    void PutDown();

protected:
    explicit PotatoTool(float hitPeriod);

    /// When a drag begins, and when it ends in whatever way.
    virtual void SetRunning(bool /*on*/) {}
    virtual void Hit() = 0;
    /// When it touches nothing at all: something that is not the potato does not count as a miss.
    virtual void Miss() {}

    /// Whichever way the focus changes, the finger is gone.
    void OnFocus(bool /*focused*/) override { PutDown(); }
    void OnHeld(bool held) override;

private:
    void BeginDrag(const PointerEvent& event);
    void TestTarget();

    float hitPeriod_;
};

class WaterHose : public PotatoTool {
public:
    WaterHose() : PotatoTool(0.5f) {}

    Ref<Animator> animWater;  ///< "clean" with the jet on, and "default".

    /// The splashes, which run while the jet is on the potato.
    void SetWashing(bool washing);
    bool washing() const { return bWashing; }

private:
    void SetRunning(bool on) override;
    void Hit() override;
    void Miss() override { SetWashing(false); }

    bool bWashing = false;
};

class AirBlower : public PotatoTool {
public:
    AirBlower() : PotatoTool(0.2f) {}

    Ref<Object> animAir;  ///< The stream of air.

private:
    void OnStart() override { animAir->SetActive(false); }
    void SetRunning(bool on) override;
    void Hit() override;
};

}  // namespace playhouse
