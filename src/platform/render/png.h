/*
 * Declares the conversion between `Pixels` and PNG bytes, in which encoding throws on failure and
 * decoding returns nothing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/pixels.h"

namespace playhouse {

std::vector<std::uint8_t> EncodePng(const Pixels& pixels);
std::optional<Pixels> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace playhouse
