#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace playhouse {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

}  // namespace playhouse
