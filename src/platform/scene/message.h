#pragma once

#include <string>
#include <variant>

namespace playhouse {

/// What a named message carries: nothing, or one value.
using Argument = std::variant<std::monostate, int, float, std::string>;

/// A message that requires a receiver is a fault when no component answers it.
enum class Receiver { Optional, Required };

}  // namespace playhouse
