#pragma once

#include <string>

namespace playhouse {

/// The locks of one list of items, stored as a digit each: "0111" is a free item and three locked ones. An
/// item for which the stored text has no digit takes its default.
struct LockString {
    std::string key;
    std::string defaults;

    /// The first `free` of `items` are open from the start.
    static LockString FirstFree(std::string key, int items, int free);

    std::string lockedItems() const;
    bool IsLocked(int item) const { return lockedItems().at(item) == '1'; }
    void Unlock(int item) const;
};

}  // namespace playhouse
