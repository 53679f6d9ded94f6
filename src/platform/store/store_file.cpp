#include "platform/store/store_file.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace playhouse {
namespace {

namespace fs = std::filesystem;

/// How long opening waits for another copy of the game to finish writing. Saving never waits.
constexpr int kOpenPatienceMs = 2000;

/// The one table of a store. `value` has no type, so that each value keeps the kind it was written with.
constexpr std::string_view kTable = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// The key under which opening tries the game's writes, in a transaction that it rolls back.
constexpr std::string_view kTrialKey = "trial write";

/// The files that SQLite keeps beside the store.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

/// The ways to read a store that cannot be written: the first also reads a journal that was left behind, the
/// last reads the store alone and needs no file beside it.
constexpr std::array<const char*, 2> kReadWays = {"?mode=ro", "?immutable=1"};

void Check(int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return;
        case SQLITE_ERROR:  // Our statements are fixed, so a table that refuses them is not ours.
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw StoreFile::Damaged(sqlite3_errstr(result));
        default: throw std::runtime_error(sqlite3_errstr(result));
    }
}

bool Present(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// Whether `holds` is true of the store and of each file that SQLite keeps beside it, where present.
template <typename Test>
bool EachPresentFile(const fs::path& path, Test holds) {
    const auto fine = [&](const std::string& name) { return !Present(name) || holds(name); };
    return fine(path) && std::ranges::all_of(kCompanions, [&](std::string_view suffix) {
               return fine(path.string() + std::string(suffix));
           });
}

/// Whether the store and the files beside it are plain files, or absent. SQLite would wait for ever on a
/// pipe, and can make nothing of a folder or of a link that leads nowhere.
bool AllPlainFiles(const fs::path& path) {
    return EachPresentFile(path, [](const std::string& name) {
        std::error_code error;
        return fs::is_regular_file(name, error);
    });
}

/// Whether the files that SQLite keeps beside the store are no links. It refuses to open one, and what a
/// link leads to is not the game's to write.
bool NoLinksBeside(const fs::path& path) {
    return std::ranges::none_of(kCompanions, [&](std::string_view suffix) {
        std::error_code error;
        return fs::is_symlink(path.string() + std::string(suffix), error);
    });
}

/// Whether no file has the name of the store, nor of one that SQLite keeps beside it.
bool NoneNamed(const std::string& name) {
    return !Present(name) && std::ranges::none_of(kCompanions, [&](std::string_view suffix) {
        return Present(name + std::string(suffix));
    });
}

/// Whether this user may read and write the store and the files beside it.
bool AllWritable(const fs::path& path) {
    return EachPresentFile(path,
                           [](const std::string& name) { return access(name.c_str(), R_OK | W_OK) == 0; });
}

bool CanWriteIn(const fs::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

/// The full name of a store that SQLite can open and write. A store that cannot be written in a folder that
/// can, left by another user or made read-only, would refuse every save at every start, while it can be set
/// aside; in a folder that cannot be written, the fault is the folder's.
std::string UsableFile(const fs::path& path) {
    if (!AllPlainFiles(path)) throw StoreFile::Damaged("it is not a file");
    if (!NoLinksBeside(path)) throw StoreFile::Damaged("a file beside it is a link");
    const fs::path absolute = fs::absolute(path);
    if (!AllWritable(absolute) && CanWriteIn(absolute.parent_path()))
        throw StoreFile::Damaged("it cannot be written");
    return absolute;
}

StoreFile::Database Connect(const std::string& name, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    StoreFile::Database database(handle, sqlite3_close);
    Check(result);
    return database;
}

/// One statement. Text bound to it must outlive its steps.
class Query {
public:
    Query(sqlite3* database, const char* sql) {
        sqlite3_stmt* handle = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
        statement_.reset(handle);
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(get(), index, value)); }
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(get(), index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Runs to the next row; false at the end.
    bool Step() {
        const int result = sqlite3_step(get());
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get(), column));
        return text ? std::string(text, sqlite3_column_bytes(get(), column)) : std::string();
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(get(), column)) {
            case SQLITE_INTEGER: return Integer(sqlite3_column_int64(get(), column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(get(), column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // As SQLite stores it.
            default: return Text(column);
        }
    }

private:
    static StoredValue Integer(std::int64_t value) {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return value;
        return static_cast<int>(value);
    }

    sqlite3_stmt* get() const { return statement_.get(); }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void CheckSoundness(sqlite3* database) {
    Query check(database, "PRAGMA integrity_check");
    if (!check.Step() || check.Text(0) != "ok") throw StoreFile::Damaged("failed its integrity check");
}

/// SQLite may only read a file of a newer format than its own. Where the folder can be written, that is the
/// file's fault, and it can be set aside.
void CheckWritable(sqlite3* database, const fs::path& path) {
    if (!sqlite3_db_readonly(database, "main")) return;
    if (CanWriteIn(fs::absolute(path).parent_path()))
        throw StoreFile::Damaged("it is of a newer format that may only be read");
    Check(SQLITE_READONLY);
}

bool IsNew(sqlite3* database) {
    Query objects(database, "SELECT count(*) FROM sqlite_schema");
    return objects.Step() && objects.Value(0) == StoredValue(0);
}

/// Whether the store holds a table, not a view, of the game's table's name.
bool HasTheGamesTable(sqlite3* database) {
    return sqlite3_table_column_metadata(database, "main", "preferences", nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == SQLITE_OK;
}

StoredValues ReadAll(sqlite3* database) {
    StoredValues values;
    Query rows(database, "SELECT key, value FROM preferences");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

void Write(sqlite3* database, const std::string& key, const StoredValue& value) {
    Query write(database, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
    write.Bind(1, key);
    std::visit([&](const auto& held) { write.Bind(2, held); }, value);
    write.Step();
}

void Erase(sqlite3* database, const std::string& key) {
    Query erase(database, "DELETE FROM preferences WHERE key = ?");
    erase.Bind(1, key);
    erase.Step();
}

/// The values stored under `key`: one, or none.
std::vector<StoredValue> ReadKey(sqlite3* database, const std::string& key) {
    Query read(database, "SELECT value FROM preferences WHERE key = ?");
    read.Bind(1, key);
    std::vector<StoredValue> values;
    while (read.Step()) values.push_back(read.Value(0));
    return values;
}

/// Writes a value of each kind, reads each back and deletes it, as `StoreFile::Save` would.
void TryTheGamesWrites(sqlite3* database) {
    const std::string key(kTrialKey);
    for (const StoredValue& value : {StoredValue(1), StoredValue(0.5f), StoredValue("1")}) {
        Write(database, key, value);
        if (ReadKey(database, key) != std::vector{value})
            throw StoreFile::Damaged("its table changes what the game stores");
    }
    Erase(database, key);
    if (!ReadKey(database, key).empty()) throw StoreFile::Damaged("its table keeps what the game deletes");
}

/// A store that another program made, or that was changed by hand, is used as it is if it holds the game's
/// table and SQLite takes the game's writes to it. Asking SQLite is surer than reading the tables'
/// definitions: a view, a CHECK, a trigger or a key of another type may each refuse a write or change it.
void CheckTakesTheGamesWrites(sqlite3* database) {
    if (IsNew(database)) return;
    if (!HasTheGamesTable(database)) throw StoreFile::Damaged("it has no table of the game's");
    Execute(database, "BEGIN IMMEDIATE");
    try {
        TryTheGamesWrites(database);
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Execute(database, "ROLLBACK");
}

}  // namespace

StoreFile::StoreFile(const fs::path& path)
    : database_(Connect(UsableFile(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    sqlite3* database = database_.get();
    if (sqlite3_db_readonly(database, "main")) Check(SQLITE_READONLY);
    sqlite3_busy_timeout(database, kOpenPatienceMs);

    // Closing must leave a damaged file and its journal as they were found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckSoundness(database);
    CheckWritable(database, path);
    CheckTakesTheGamesWrites(database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With a write-ahead log a commit survives a kill without waiting for the disk.
    // A new file holds nothing to lose, so the first start does not wait for the disk either.
    const std::string setUp = fmt::format(
        "PRAGMA synchronous = OFF;"
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS {};"
        "PRAGMA synchronous = NORMAL",
        kTable);
    Execute(database, setUp.c_str());
    sqlite3_busy_timeout(database, 0);
}

StoredValues StoreFile::Load() const {
    return ReadAll(database_.get());
}

void StoreFile::Save(const StoredValues& values, const StoredKeys& changed) {
    sqlite3* database = database_.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                Write(database, key, found->second);
            } else {
                Erase(database, key);
            }
        }
        Execute(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

StoredValues StoreFile::Salvage(const fs::path& path) {
    if (!AllPlainFiles(path)) return {};
    std::string address = "file:";
    for (const unsigned char byte : path.string()) address += fmt::format("%{:02X}", byte);

    // Where a file beside the store is a link, the store is read alone: the link's file is not the game's.
    const std::span<const char* const> ways =
        NoLinksBeside(path) ? std::span(kReadWays) : std::span(kReadWays).last(1);
    for (const char* way : ways) {
        try {
            return ReadAll(Connect(address + way, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    return {};
}

fs::path StoreFile::SetAside(const fs::path& path) {
    // A kill between the renames below may have left a journal aside alone, which must not be replaced.
    std::string aside;
    for (int number = 1; aside.empty() || !NoneNamed(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // The store itself goes last: until it has moved, a kill leaves it to be set aside again.
    for (const std::string_view suffix : kCompanions) {
        const std::string companion = path.string() + std::string(suffix);
        if (Present(companion)) fs::rename(companion, aside + std::string(suffix));
    }
    if (Present(path)) fs::rename(path, aside);
    return aside;
}

}  // namespace playhouse
