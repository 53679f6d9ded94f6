#include "platform/store/files.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>

namespace playhouse {
namespace {

namespace fs = std::filesystem;

/// A file is written first as a draft beside it, named for the writer's process and for this game, so that
/// no other program's file is taken for one: "name.1234.quorvane-draft".
constexpr std::string_view kDraftEnding = ".quorvane-draft";
/// The game writes files in its data folder and in the folders in it, and no deeper: a data folder that a
/// player named may hold much else.
constexpr int kDraftDepth = 1;

fs::path DraftOf(const fs::path& path) {
    return fmt::format("{}.{}{}", path.string(), getpid(), kDraftEnding);
}

/// The process that was writing the draft `file`, or nothing when it is no draft.
std::optional<pid_t> WriterOf(const fs::path& file) {
    if (file.extension() != kDraftEnding) return std::nullopt;
    const std::string number = file.stem().extension().string();
    pid_t writer = 0;
    const char* end = number.data() + number.size();
    if (number.size() < 2 || std::from_chars(number.data() + 1, end, writer).ptr != end || writer <= 0)
        return std::nullopt;
    return writer;
}

/// Whether another process of that number runs. This one has written nothing yet.
bool StillWriting(pid_t writer) {
    return writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM);
}

}  // namespace

bool WriteFileWhole(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    const fs::path draft = DraftOf(path);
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

void RemoveStaleDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator file(folder, fs::directory_options::skip_permission_denied, error),
         end;
         file != end; file.increment(error)) {
        if (file.depth() >= kDraftDepth) file.disable_recursion_pending();
        const std::optional<pid_t> writer = WriterOf(file->path());
        if (writer && !StillWriting(*writer) && file->is_regular_file(error)) fs::remove(file->path(), error);
    }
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
