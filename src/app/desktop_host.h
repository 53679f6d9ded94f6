#pragma once

#include <deque>
#include <string>

#include "app/options.h"
#include "platform/platform.h"

namespace playhouse {

/// The host activity on a desktop. It shows no advertisement and opens no connection: a gift card stands in
/// for a rewarded video or a rating, and always pays.
class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(HostFlags flags) : flags_(flags) {}

    void Call(std::string_view method, const std::vector<Argument>& arguments) override;
    void OpenAddress(std::string_view address) override;
    void BeginFrame() override;

private:
    void ShowToast(const std::string& text);
    void AdvanceGift();

    HostFlags flags_;
    std::deque<std::string> giftAnswers_;  ///< One card each; the first is the one showing.
    Ref<Object> gift_;
    double giftEnd_ = 0;
    Ref<Object> toast_;
};

}  // namespace playhouse
