/*
 * Answers the game's requests to its host without a phone behind it. Settings are answered at
 * once, while a video or a rating queues an answer that AdvanceGift delivers once a gift card has
 * had its time on screen.
 */
#include "app/desktop_host.h"

#include "content/common/host_cards.h"

namespace playhouse {

void DesktopHost::Call(std::string_view method, const std::vector<Argument>& arguments) {
    if (flags_.Answer(method)) return;

    if (method == "show_Inter_Video_Ad") {
        giftAnswers_.emplace_back("GetVideoCallback");
    } else if (method == "show_Cm_Dialog") {
        giftAnswers_.emplace_back("GetCmCallback");
    } else if (method == "showToast") {
        ShowToast(std::get<std::string>(arguments.at(0)));
    } else if (method == "gameExit") {
        App::Current().quitRequested = true;
    } else if (method == "checkPermissionAndRun") {
        // There is no permission to ask for here, so the save goes ahead directly.
        App::Current().Answer("SaveImage", "", "DialogSavePictureManager");
    } else {
        Log("Host: {}", method);
    }
}

void DesktopHost::OpenAddress(std::string_view address) {
    if (!address.empty()) Log("Host: not opening {}", address);
}

void DesktopHost::BeginFrame() {
    AdvanceGift();
    // Input is withheld for as long as an answer is still owed, so the game cannot be played
    // behind a card.
    Input().SetWithheld(!giftAnswers_.empty());
}

void DesktopHost::AdvanceGift() {
    // The old card is finished before a new one is considered, so with two requests waiting the
    // second card opens in the same frame as the first closes. The answer stays in the queue until
    // its card is done.
    if (gift_ && Time().realElapsed() >= giftEnd_) {
        gift_->DestroyNow();
        App::Current().Answer(giftAnswers_.front(), "true");
        giftAnswers_.pop_front();
    }
    if (!gift_ && !giftAnswers_.empty()) {
        gift_ = Instantiate(GiftCard, Objects().root());
        giftEnd_ = Time().realElapsed() + kGiftCardSeconds;
    }
}

void DesktopHost::ShowToast(const std::string& text) {
    if (toast_) toast_->DestroyNow();
    toast_ = Instantiate([&](Node root) { return Toast(root, text); }, Objects().root());
}

}  // namespace playhouse
