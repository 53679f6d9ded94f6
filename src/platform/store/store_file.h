#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/store/stored_value.h"

struct sqlite3;

namespace playhouse {

/// The SQLite database behind `Store`. Failures throw std::runtime_error.
class StoreFile {
public:
    /// The fault is in the file itself, rather than in the disk or the folder, so the file can be set aside.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Opens or creates the file for writing, and checks that it is sound.
    explicit StoreFile(const std::filesystem::path& path);

    StoredValues Load() const;

    /// In one transaction, writes the `changed` keys and deletes those of them that `values` lacks.
    void Save(const StoredValues& values, const StoredKeys& changed);

    /// What can be read, if anything, from a file that cannot be opened for writing.
    static StoredValues Salvage(const std::filesystem::path& path);

    /// Moves a file and its journal to a name not yet taken, and returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

private:
    Database database_;
};

}  // namespace playhouse
