/*
 * Stores each drawing as bare pixel bytes in a file named after its number, so length is all that
 * tells a reader whether the file fits. Failures come back as false or are dropped, since undo can
 * do without the files.
 */
#include "framework/paint/snapshot_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/store/files.h"

namespace playhouse {

namespace fs = std::filesystem;

bool SnapshotFiles::Write(int number, const Pixels& pixels) const {
    return WriteFileWhole(PathOf(number), pixels.bytes());
}

bool SnapshotFiles::Read(int number, Pixels& pixels) const {
    const auto bytes = ReadFile(PathOf(number));
    // Checked before copying, which would otherwise run past the end of the pixels.
    if (!bytes || bytes->size() != pixels.bytes().size()) return false;
    std::ranges::copy(*bytes, pixels.bytes().begin());
    return true;
}

void SnapshotFiles::Delete(int number) const {
    std::error_code ignored;
    fs::remove(PathOf(number), ignored);
}

void SnapshotFiles::Clear() const {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // On an error the iterator becomes the end iterator, which finishes the loop without throwing.
    for (fs::directory_iterator file(folder_, ignored), end; file != end; file.increment(ignored)) {
        fs::remove(file->path(), ignored);
    }
}

fs::path SnapshotFiles::PathOf(int number) const {
    return folder_ / fmt::format("{}.bytes", number);
}

}  // namespace playhouse
