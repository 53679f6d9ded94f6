/*
 * Unlocks the waiting item of a stored list, shows which tiles are locked, and asks for payment.
 */
#include "games/slushy/unlock_list.h"

#include "framework/framework.h"
#include "games/common/item_tile.h"
#include "games/common/unlock.h"

namespace playhouse {

bool UnlockList::Unlock(std::optional<int>& waiting) {
    // The waiting item is cleared even if it turns out to be unlocked already, so one payment
    // cannot be used twice.
    const std::optional<int> item = std::exchange(waiting, {});
    if (!item || IsUnlocked(*item)) return false;
    (*this)[*item] = kUnlocked;
    PlayEffect("common/unlock");
    return true;
}

void UnlockList::ShowLockBadges(const Object& holder) const {
    for (int item = 0; item < holder.childCount(); ++item)
        ShowLockBadge(holder.Child(item), !IsUnlocked(item));
}

bool PayForDecoration(VideoOrder order) {
    if (!GlobalValue::VideosOffered()) PlaySound(&SoundManager::Coins);
    return UnlockByVideoOrGems(order) == Payment::Paid;
}

}  // namespace playhouse
