/*
 * Opens item locks in return for a watched video. ShowLocks gives each lock its list, UnlockItem
 * notes the tapped item in Salon() and orders the video, and VideoRewarded later finishes the job
 * from those notes. The notes are needed because the reward arrives in a separate call.
 */
#include "games/nails/video_unlocks.h"

#include "games/nails/figer_global_variables.h"
#include "shell/bridge/service.h"

namespace playhouse {
namespace {

void LogUnlockIn(std::string_view popUpName) {
    if (popUpName == "NailPolishSelectionPopUp") return Log("指甲油");
    if (popUpName == "SelectionPopUpNailShapes") return Log("闪亮油");
    Log("其它： {}", popUpName);
}

}  // namespace

void FigerLockButton::ShowLocks(const Object& content, const LockString& list, bool offered) {
    for (int item = 0; item < content.childCount(); ++item) {
        Object& lock = content.Child(item).Child("Lock");
        lock.Get<FigerLockButton>()->list_ = list;
        lock.SetActive(offered && list.IsLocked(item));
    }
}

void FigerLockButton::UnlockItem() {
    Log("点击解锁");
    const Ref<Object> button = object().parent();
    // Four levels up from the button: Content, Body, AnimationHolder, popup.
    Salon().popUpName = button->parent()->parent()->parent()->parent()->name;
    Salon().listToUnlock = list_;
    Salon().itemToUnlock = button->siblingIndex();
    StartUnlockForVideo();
}

void FigerLockButton::StartUnlockForVideo() {
    Service::OfScene()->CallVideo(VideoOrder::NailItem);
}

void FigerAdsManager::VideoRewarded() {
    Log("解锁成功 ");
    NailSalon& salon = Salon();
    // Taken out at once, so a second reward for the same tap unlocks nothing.
    const std::optional<int> item = std::exchange(salon.itemToUnlock, {});
    if (!item) return;
    LogUnlockIn(salon.popUpName);
    salon.listToUnlock.Unlock(*item);

    const auto content = Find(fmt::format("Canvas/PopUps/{}/AnimationHolder/Body/Content", salon.popUpName));
    if (!content) return;
    const Object& button = content->Child(*item);
    // The popup may by now show another list, and then only the stored lock is opened.
    if (!button.Child("Lock").Get<FigerLockButton>()->Guards(salon.listToUnlock)) return;
    button.Child("Lock").SetActive(false);
    button.Get<Button>()->onClick.Invoke();
}

bool FigerAdsManager::VideoWatched() {
    Log("解锁指甲油");
    const Ref<FigerAdsManager> manager = Live<FigerAdsManager>();
    if (manager) manager->VideoRewarded();
    return static_cast<bool>(manager);
}

}  // namespace playhouse
