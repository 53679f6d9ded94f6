#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The wheel's pointer, beside a small trigger. When the wheel has stopped it gives the prize of the zone
/// that it touches, "collider1" to "collider6", and shows it for three seconds at most.
class Indicator : public Component {
public:
    static Ref<Indicator>& instance() { return InstanceOf<Indicator>(); }

    /// This draw is to be followed by a video.
    bool isWatchVideo = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlap(Object& zone) override;

private:
    Ref<Collider> m_collider;
    float timer = 0;  ///< The age of the prize popup; 0 while there is none.
};

}  // namespace playhouse
