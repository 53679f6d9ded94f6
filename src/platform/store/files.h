#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace playhouse {

/// Writes a file, creating its folders. It appears whole or not at all: after a failure (false) or a
/// kill, whatever was at `path` is still there.
bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Removes the drafts that writers killed in the middle of `WriteFileWhole` left in `folder` or in the
/// folders in it.
/// Call it before this process writes, as those of other running copies of the game are kept.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// A file's contents, or nothing when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);

}  // namespace playhouse
