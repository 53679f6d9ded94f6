#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/stored_value.h"

namespace playhouse {

class StoreFile;

/// The preferences: integers, floats and strings by key, kept between runs. Reads and writes work on
/// memory; `Commit` saves them. Trouble with the disk never stops the game: the store goes on from memory.
class Store {
public:
    static constexpr std::string_view kFileName = "preferences.sqlite";

    /// Loads what is saved in `folder`. A file that cannot be used, being damaged, not a file, another
    /// program's, or one that cannot be written in a folder that can, is set aside and the store starts
    /// empty. `notify` gets one line when a file is set aside, and one, once, when nothing can be saved.
    Store(std::filesystem::path folder, std::function<void(std::string_view)> notify);

    /// Does not commit.
    ~Store();

    bool Has(std::string_view key) const;

    /// A key that is absent, or was written as another kind, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    /// A value of any kind as text.
    std::optional<std::string> Describe(std::string_view key) const;

    /// Every key, sorted.
    std::vector<std::string> Keys() const;

    /// Moves with every change of any value, so that a reader may keep what it made of a value until then.
    std::uint64_t Revision() const { return revision_; }

    /// Saves all changes since the last commit, or none of them, in which case the next commit tries
    /// again. Costs nothing when nothing changed.
    void Commit();

private:
    template <typename Kind>
    const Kind* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);

    void Open();
    void SetDamagedFileAside(std::string_view reason);
    void ReportUnsaved(std::string_view reason);

    std::filesystem::path path_;
    std::function<void(std::string_view)> notify_;
    std::unique_ptr<StoreFile> file_;  ///< Empty when running from memory.
    StoredValues values_;
    StoredKeys changed_;
    std::uint64_t revision_ = 0;
    bool reportedUnsaved_ = false;
};

}  // namespace playhouse
