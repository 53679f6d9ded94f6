#pragma once

#include "platform/platform.h"
#include "shell/bridge/orders.h"
#include "shell/state/global_value.h"

namespace playhouse {

/// The way to the host activity, on the main camera. An answer comes between frames, perhaps in a later
/// scene, so each kind of bridge remembers for the whole run what it last asked for.
class Bridge : public Component {
public:
    struct Orders {
        VideoOrder order_num1 = VideoOrder::None;
        CommentOrder order_num2 = CommentOrder::None;
    };

    /// The first bridge on the main camera, of whichever kind.
    static Ref<Bridge> OfScene();

    void CallVideo(VideoOrder num);
    void CallComment(CommentOrder num);
    void CallShowToast(const std::string& str0) { Host().Call("showToast", {str0}); }
    void CallVideoAppeared() { Host().Call("get_Show_Video_Button"); }
    void CallCommentAppeared() { Host().Call("get_Show_Cm_Button"); }
    void CallShowAds() { Host().Call("show_Inter_Ad"); }
    void OpenMoreGame() { Host().Call("KV_MoreGame"); }
    void CallInMenu() { Host().Call("in_Maps_Screen"); }
    void CallInGame() { Host().Call("in_Game_Screen"); }
    void CallCheckAgain() { Host().Call("checkSendFlag_Again"); }

    const Orders& orders() const { return orders_; }

protected:
    explicit Bridge(Orders& orders);

    /// Both return false when what the effect needs is missing.
    virtual bool ApplyVideo(VideoOrder order) = 0;
    virtual bool ApplyComment(CommentOrder order) = 0;
    /// The effect that a game registered, if one did.
    bool ApplyGameEffect(VideoOrder order);
    /// Makes the named answer, a decimal integer, land in the store.
    void StoresAnswer(std::string answer, StoredInt value);

private:
    void GetVideoCallback(const std::string& str);
    void GetCmCallback(const std::string& str);

    Orders& orders_;
};

}  // namespace playhouse
