/*
 * Reads and writes a list's locks as digits in the preferences, laid over the defaults on each
 * read.
 */
#include "games/nails/lock_string.h"

#include "platform/app.h"

namespace playhouse {

LockString LockString::FirstFree(std::string key, int items, int free) {
    // Needs free to be at most items.
    return {std::move(key), std::string(free, '0') + std::string(items - free, '1')};
}

std::string LockString::lockedItems() const {
    const std::string stored = Prefs().GetString(key);
    std::string digits = defaults;
    // Defaults "0111" with "00" stored give "0011"; surplus stored digits are ignored.
    for (std::size_t item = 0; item < std::min(stored.size(), digits.size()); ++item) {
        if (stored[item] >= '0' && stored[item] <= '9') digits[item] = stored[item];
    }
    return digits;
}

void LockString::Unlock(int item) const {
    std::string digits = lockedItems();
    digits.at(item) = '0';
    Prefs().SetString(key, digits);
}

}  // namespace playhouse
