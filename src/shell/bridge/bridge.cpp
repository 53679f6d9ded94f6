/*
 * Sends orders to the host and applies their effects when it answers. CallVideo and CallComment
 * note the order before calling out, and the matching callback hands that order to the subclass.
 * It is cleared only once the effect succeeds, so a refusal or a missing target leaves it pending
 * until another answer or a newer order.
 */
#include "shell/bridge/bridge.h"

#include "shell/state/player_prefs_extend.h"

namespace playhouse {
namespace {

template <typename T>
T Understood(std::optional<T> value, std::string_view answer) {
    if (!value) throw FormatError(fmt::format("Cannot read the host's answer \"{}\"", answer));
    return *value;
}

}  // namespace

Bridge::Bridge(Orders& orders) : orders_(orders) {
    Answers("GetVideoCallback", &Bridge::GetVideoCallback);
    Answers("GetCmCallback", &Bridge::GetCmCallback);
    StoresAnswer("GetValueOfVideoCallback", GlobalValue::VideoAppear);
    StoresAnswer("GetValueOfCommentCallback", GlobalValue::CommentAppear);
}

Ref<Bridge> Bridge::OfScene() {
    return MainCamera()->object().Get<Bridge>();
}

void Bridge::StoresAnswer(std::string answer, StoredInt value) {
    Answers(std::move(answer), [value](const Argument& argument) {
        const std::string& text = std::get<std::string>(argument);
        value.Set(Understood(ParseInt(text), text));
    });
}

void Bridge::CallVideo(VideoOrder num) {
    orders_.order_num1 = num;
    Host().Call("show_Inter_Video_Ad", {static_cast<int>(num)});
}

void Bridge::CallComment(CommentOrder num) {
    orders_.order_num2 = num;
    Host().Call("show_Cm_Dialog", {static_cast<int>(num)});
}

void Bridge::GetVideoCallback(const std::string& str) {
    if (Understood(ParseBool(str), str) && ApplyVideo(orders_.order_num1))
        orders_.order_num1 = VideoOrder::None;
}

// After a reward, the host is asked again whether the rating button should appear.
void Bridge::GetCmCallback(const std::string& str) {
    if (!Understood(ParseBool(str), str) || !ApplyComment(orders_.order_num2)) return;
    orders_.order_num2 = CommentOrder::None;
    CallCommentAppeared();
}

// An order with no registered effect counts as done; returning false would leave it pending.
bool Bridge::ApplyGameEffect(VideoOrder order) {
    const auto& effects = Shared<GameHooks>().videoEffects;
    return !effects.contains(order) || effects.at(order)(object());
}

}  // namespace playhouse
