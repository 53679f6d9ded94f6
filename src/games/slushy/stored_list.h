#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace playhouse {

/// A fixed number of integers that are stored as one text, each followed by the separator: "0;99;-1;".
class StoredList {
public:
    /// Begins with `first`, and is filled up to `size` with `rest`.
    StoredList(std::string_view key, char separator, int size, std::initializer_list<int> first, int rest);

    /// Both throw for an index outside the list.
    int& operator[](int index) { return values_.at(index); }
    int operator[](int index) const { return values_.at(index); }
    const std::vector<int>& values() const { return values_; }

    bool IsStored() const;
    void Write() const;
    /// An element for which the text holds no integer keeps its value.
    void Read();

private:
    std::string_view key_;
    char separator_;
    std::vector<int> values_;
};

}  // namespace playhouse
