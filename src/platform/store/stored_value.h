#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace playhouse {

/// An integer too wide for `int` is found only in a file that something else wrote. It is a kind of its own,
/// which the game's reads pass over, and it is kept as it was.
using StoredValue = std::variant<int, float, std::string, std::int64_t>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

}  // namespace playhouse
