#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playhouse {

/// These allow white space around the value, and nothing else beside it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace playhouse
