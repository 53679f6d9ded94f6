#pragma once

#include "platform/platform.h"
#include "shell/state/global_value.h"

namespace playhouse {

/// Shows the hub's offers for as long as the host makes them.
class MapIconManager : public Component {
public:
    static Ref<MapIconManager>& instance() { return InstanceOf<MapIconManager>(); }

    Ref<Object> videoIcon;
    Ref<Object> commentIcon;
    /// On the third game, until a rating has opened it. While no rating is offered, nothing could.
    Ref<Object> lock;

protected:
    void OnCreate() override { instance() = this; }
    void OnFrame() override {
        const bool rating = GlobalValueTWO::RatingOffered();
        videoIcon->SetActive(GlobalValueTWO::VideosOffered());
        commentIcon->SetActive(rating);
        lock->SetActive(rating && GlobalValueTWO::Record(RecordSlot::ThirdGameUnlocked) != 1);
    }
};

}  // namespace playhouse
