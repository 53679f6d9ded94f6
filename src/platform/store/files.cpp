#include "platform/store/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace playhouse {

namespace fs = std::filesystem;

bool WriteFileWhole(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    const fs::path draft = fmt::format("{}.{}.part", path.string(), getpid());
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (file) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace playhouse
