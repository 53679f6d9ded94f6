/*
 * Keeps the preferences in a map in memory and carries changes to an SQLite file through
 * `StoreFile`. The setters and `Delete` note the keys they alter in `changed_`, and `Commit`
 * passes those keys with the whole map to `Save`. The constructor tries to open the file, then to
 * set a damaged one aside and open anew, and at last only to salvage values; `file_` then stays
 * empty and `Commit` does nothing.
 */
#include "platform/store/store.h"

#include <fmt/format.h>

#include <utility>

#include "platform/store/file_lock.h"
#include "platform/store/store_file.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;

/// Beside the store, the file that copies of the game lock in turn while they judge the store.
constexpr std::string_view kLockEnding = ".lock";

}  // namespace

Store::Store(fs::path folder, std::function<void(std::string_view)> notify)
    : path_(folder / kFileName), notify_(std::move(notify)) {
    try {
        fs::create_directories(path_.parent_path());
        // Two copies started together must not set aside the store that the other has just judged or made.
        const FileLock lock(path_.string() + std::string(kLockEnding));
        try {
            Open();
        } catch (const StoreFile::Damaged& fault) {
            // The `StoreFile` that threw has closed its database by now, and the lock is still
            // held for the renames. `Damaged` is itself a runtime_error, so a second one from here
            // goes to the outer handler.
            SetDamagedFileAside(fault.what());
            Open();
        }
    } catch (const std::runtime_error& error) {
        values_ = StoreFile::Salvage(path_);
        ReportUnsaved(error.what());
    }
}

Store::~Store() = default;

bool Store::Has(std::string_view key) const {
    return values_.contains(key);
}

template <typename Kind>
const Kind* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // `get_if` gives null for another kind, so a stored float 2 read by `GetInt` yields the
    // fallback, not 2.
    return found == values_.end() ? nullptr : std::get_if<Kind>(&found->second);
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::Set(std::string_view key, StoredValue value) {
    const auto found = values_.find(key);
    // Kinds are compared as well as values: int 1 over float 1 is a change, int 1 over int 1 is
    // not.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
    ++revision_;
}

void Store::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // `Save` deletes a noted key that the map lacks, so a deleted key must be noted too.
    changed_.emplace(key);
    values_.erase(found);
    ++revision_;
}

std::optional<std::string> Store::Describe(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void Store::Commit() {
    if (!file_ || changed_.empty()) return;
    try {
        file_->Save(values_, changed_);
        changed_.clear();
    } catch (const std::runtime_error& error) {
        ReportUnsaved(error.what());
    }
}

void Store::Open() {
    auto file = std::make_unique<StoreFile>(path_);
    values_ = file->Load();
    // Set last, so that a throw from opening or loading leaves it empty.
    file_ = std::move(file);
}

void Store::SetDamagedFileAside(std::string_view reason) {
    const fs::path aside = StoreFile::SetAside(path_);
    if (notify_)
        notify_(fmt::format("The saved game could not be used ({}) and is kept as {}; starting fresh.",
                            reason, aside.string()));
}

void Store::ReportUnsaved(std::string_view reason) {
    // The flag is set even without a `notify_` and is never reset, so later failures pass
    // silently.
    if (std::exchange(reportedUnsaved_, true) || !notify_) return;
    notify_(fmt::format("Cannot write to {} ({}); playing on without saving.", path_.parent_path().string(),
                        reason));
}

}  // namespace playhouse
