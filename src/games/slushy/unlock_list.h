#pragma once

#include <optional>

#include "games/slushy/stored_list.h"
#include "platform/platform.h"
#include "shell/bridge/orders.h"

namespace playhouse {

/// Which items of one kind are unlocked. The first two are from the beginning.
class UnlockList : public StoredList {
public:
    UnlockList(std::string_view key, int size)
        : StoredList(key, ',', size, {kUnlocked, kUnlocked}, kLocked) {}

    bool IsUnlocked(int item) const { return (*this)[item] == kUnlocked; }
    /// Unlocks the item that was waiting, which then waits no more. False if none was, or it was not locked.
    bool Unlock(std::optional<int>& waiting);
    /// On the children of the holder, which are the items' tiles in order.
    void ShowLockBadges(const Object& holder) const;

private:
    enum Lock { kLocked = 0, kUnlocked = 1 };
};

/// Asks for that video, or else for gems, to the sound of coins. True when the item is paid for already.
bool PayForDecoration(VideoOrder order);

}  // namespace playhouse
