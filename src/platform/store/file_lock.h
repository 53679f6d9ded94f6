#pragma once

#include <filesystem>

namespace playhouse {

/// An advisory lock on a file, held until this ends, which copies of the game take in turn. Where the file
/// cannot be made or locked, as in a folder that cannot be written, nothing is held.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int handle_ = -1;
};

}  // namespace playhouse
