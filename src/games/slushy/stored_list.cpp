/*
 * Keeps a list of fixed length in the preferences as separated text.
 */
#include "games/slushy/stored_list.h"

#include "platform/platform.h"

namespace playhouse {

// The key is kept as a view, so its text must outlive the list.
StoredList::StoredList(std::string_view key, char separator, int size, std::initializer_list<int> first,
                       int rest)
    : key_(key), separator_(separator), values_(first) {
    values_.resize(size, rest);
}

bool StoredList::IsStored() const {
    return Prefs().Has(key_);
}

void StoredList::Write() const {
    std::string text;
    for (const int value : values_) text += std::to_string(value) + separator_;
    Prefs().SetString(key_, text);
}

void StoredList::Read() {
    std::vector<std::string> pieces = Split(Prefs().GetString(key_), separator_);
    // Empty pieces go before the places are counted: "5;;7;" fills the first two values with 5 and
    // 7.
    std::erase(pieces, "");
    for (std::size_t i = 0; i < std::min(pieces.size(), values_.size()); ++i) {
        values_[i] = ParseInt(pieces[i]).value_or(values_[i]);
    }
}

}  // namespace playhouse
