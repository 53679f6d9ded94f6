/*
 * Checks that a store of settings keeps what was committed, and that a file it cannot use is moved
 * aside with a notice so that play goes on. The fixture gives a test its scratch folder and
 * gathers the notices; a second Open reads what the first one left on the disk. Free functions
 * bring the file into odd states through SQLite, links, pipes and killed processes. Checks that
 * change rights or limits, or that might block, run in a child process whose exit code carries the
 * result back.
 */
#include "platform/store/store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <map>

#include "platform/store/files.h"
#include "platform/store/scratch_folder.h"
#include "platform/window/desktop.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs SQL on a file as another program would.
void RunSql(const fs::path& file, const char* sql) {
    // Opening creates the file when there is none, so this also builds whole databases from
    // nothing.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// The names of the objects in a database, as another program would list them.
std::vector<std::string> ObjectsIn(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* names = nullptr;
    // The order is fixed so that lists taken before and after a change can be compared directly.
    sqlite3_prepare_v2(database, "SELECT type || ' ' || name FROM sqlite_schema ORDER BY 1", -1, &names,
                       nullptr);
    std::vector<std::string> objects;
    while (sqlite3_step(names) == SQLITE_ROW)
        objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
    // The statement must go first: SQLite refuses to close a connection that still has one.
    sqlite3_finalize(names);
    sqlite3_close(database);
    return objects;
}

// Does without the fixture, since the makers in `kBadStores` are given nothing but a path. The
// store is closed on return, so a caller may then put something else in the place of its log.
void SaveFiftyGems(const fs::path& file) {
    Store store(file.parent_path(), nullptr);
    store.SetInt("Gems", 50);
    store.Commit();
}

/// Runs `write` in a process that is killed after it, without closing what it opened. A killed writer
/// leaves the store's write-ahead log behind.
void KilledAfter(const std::function<void()>& write) {
    const pid_t writer = fork();
    if (writer == 0) {
        write();
        raise(SIGKILL);
    }
    // Waits until the writer is gone, and its file locks with it, before the caller touches the
    // files.
    waitpid(writer, nullptr, 0);
}

/// What a newer SQLite would write at the header's write-version byte, which this one may only read.
void MarkAsOfANewerFormat(const fs::path& file) {
    constexpr std::streamoff kWriteVersion = 18;
    constexpr char kNewerVersion = 3;
    // Opened for reading and writing together, the file keeps its other bytes; for writing alone
    // it would be emptied.
    std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(kWriteVersion);
    header.put(kNewerVersion);
}

/// Links the file that SQLite keeps beside the store, under `suffix`, to another program's file.
void LinkElsewhere(const fs::path& file, std::string_view suffix) {
    // The target lies outside the store's folder, so it stays when that folder is removed, and
    // `FilesIn` can show whether anything wrote through the link.
    const fs::path target = file.parent_path().parent_path() / "elsewhere" / fmt::format("notes{}", suffix);
    ASSERT_TRUE(WriteFileWhole(target, std::vector<std::uint8_t>(4096, 'n')));
    fs::create_symlink(target, file.string() + std::string(suffix));
}

using Files = std::map<fs::path, std::optional<std::vector<std::uint8_t>>>;

// Maps each path to its bytes for comparing a folder before and after. A folder that does not
// exist gives an empty map instead of an exception, so tests that make no link compare empty with
// empty.
Files FilesIn(const fs::path& folder) {
    Files files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        files.emplace(entry->path(), ReadFile(entry->path()));
    return files;
}

/// How long the checks in a child process may take. A child that takes longer waits for ever, as on a pipe,
/// and says so and fails, where the parent would wait with it.
constexpr unsigned kChildSeconds = 10;
// A signal handler may call only functions such as write and _exit, so nothing is formatted here.
// The text spells out the seconds of `kChildSeconds`; change both together.
void OnChildDeadline(int) {
    constexpr std::string_view kLine =
        "Still running after 10 s: a check waits for ever, as a read of a pipe would.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine.data(), kLine.size());
    _exit(EXIT_FAILURE);
}

/// Runs in a child process: shows the checks that failed there, since the parent sees only how it ended.
[[noreturn]] void RunAndReport(const std::function<void()>& checks) {
    std::signal(SIGALRM, OnChildDeadline);
    alarm(kChildSeconds);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The forked child inherits the results that the test had already recorded. Counting from here
    // keeps an earlier failure of the parent from being reported again as the child's.
    const int before = result.total_part_count();
    checks();
    bool failed = false;
    for (int part = before; part < result.total_part_count(); ++part) {
        const testing::TestPartResult& check = result.GetTestPartResult(part);
        if (!check.failed()) continue;
        failed = true;
        fmt::print(stderr, "{}:{}: {}\n", check.file_name() ? check.file_name() : "?", check.line_number(),
                   check.message());
    }
    // Leaves without running the destructors of the copied fixture, since the scratch folder still
    // belongs to the parent.
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

class StoreTest : public testing::Test {
protected:
    Store Open() {
        // The notice function holds the fixture's `this`, so a store must not outlive the test.
        // Each line is copied, as a string_view owns nothing.
        return Store(folder, [this](std::string_view line) { notices.emplace_back(line); });
    }

    void SaveGems(int gems) {
        Store store = Open();
        store.SetInt("Gems", gems);
        store.Commit();
    }

    /// Runs checks that change the process's rights or limits, or that might wait for ever.
    static void InChildProcess(const std::function<void()>& checks) {
        EXPECT_EXIT(RunAndReport(checks), testing::ExitedWithCode(0), "");
    }

    ScratchFolder scratch;
    // The percent sign and the question mark have meanings of their own in an SQLite URI, so a
    // path passed on unescaped would lead elsewhere. These members build on one another and must
    // stay in this order.
    fs::path folder = scratch.path() / "data 100%?";
    fs::path file = folder / Store::kFileName;
    std::vector<std::string> notices;
};

TEST_F(StoreTest, KeepsWhatWasCommittedEachAsItsOwnKind) {
    // The length is given because the text holds a NUL byte, at which a plain C string would end.
    // The quote and the dashes would break any SQL put together by joining strings.
    const std::string oddText("金币'; --\n\0!", 13);
    {
        Store store = Open();
        store.SetInt("gone", 1);
        // Committed first as an integer and later as a string, so the second commit must replace
        // the kind along with the value.
        store.SetInt("text", 1);
        store.Commit();
        store.Delete("gone");
        store.SetString("text", "12");
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString(oddText, oddText);
        store.Commit();
        // Never committed, so it must be missing from the keys below.
        store.SetInt("uncommitted", 1);
    }
    const Store store = Open();
    EXPECT_THAT(store.Keys(), ElementsAre("float", "int", "text", oddText));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString(oddText), oddText);
    EXPECT_EQ(store.Describe("int"), "-7");
    EXPECT_EQ(store.Describe("gone"), std::nullopt);

    // A value is read back only as the kind it was written as: "12" is not parsed, and neither 2.0
    // nor -7 is converted, so each call gives its fallback.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetInt("float", 5), 5);
    EXPECT_EQ(store.GetFloat("int", 5), 5);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(StoreTest, WritingAnUnchangedValueLeavesTheDiskAlone) {
    SaveGems(50);
    Store store = Open();
    // With a write-ahead log a commit goes to this file first, so the main file alone would not
    // show a needless write. It is read while the store is open, because the last connection to
    // close normally removes it.
    const auto journal = ReadFile(file.string() + "-wal");
    store.SetInt("Gems", 50);
    store.Delete("absent");
    store.Commit();
    EXPECT_EQ(ReadFile(file.string() + "-wal"), journal);
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAsideAndTheGameStartsFresh) {
    SaveGems(50);
    const auto sound = ReadFile(file).value();
    std::vector damaged(3, sound);
    // Three kinds of damage: the 16 bytes by which SQLite knows its files, the second half
    // overwritten behind a good header, and a file cut in half.
    std::fill_n(damaged[0].begin(), 16, 'x');
    std::fill(damaged[1].begin() + sound.size() / 2, damaged[1].end(), 0xFF);
    damaged[2].resize(sound.size() / 2);

    for (const auto& bytes : damaged) {
        ASSERT_TRUE(WriteFileWhole(file, bytes));
        EXPECT_FALSE(Open().Has("Gems"));
        SaveGems(7);
        EXPECT_EQ(Open().GetInt("Gems"), 7);
        // Each round opens the store three times, but only the first meets the damage, so there is
        // exactly one notice. The exchange empties the list for the next round.
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("damaged")));
    }
    // The numbers count up in the order of setting aside, so an earlier file is never overwritten.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), i + 1)), damaged[i]);
    }
}

TEST_F(StoreTest, WhatAKilledSettingAsideLeftAloneIsNotReplacedByTheNextStoreSetAside) {
    SaveGems(1);
    KilledAfter([&] {
        Store store = Open();
        store.SetInt("Gems", 50);
        store.Commit();
        // Raised inside the function, because on return the store would be destroyed and closed,
        // and its log might go with it.
        raise(SIGKILL);
    });
    // Killed after moving the log: the store itself stays, and is used again.
    const std::string loneLog = file.string() + ".damaged-1-wal";
    fs::rename(file.string() + "-wal", loneLog);
    const auto logBytes = ReadFile(loneLog);
    ASSERT_THAT(logBytes, testing::Optional(testing::Not(IsEmpty())));
    // Then another program makes the store one that cannot be written, and is killed too.
    KilledAfter([&] {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(
            database,
            "CREATE TRIGGER frozen BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END",
            nullptr, nullptr, nullptr);
        raise(SIGKILL);
    });

    // Number 1 has only a log and no store beside it, yet it counts as taken. Reusing it would
    // overwrite the lone log or pair it with a store it does not belong to, so the next number is
    // 2.
    EXPECT_FALSE(Open().Has("Gems"));
    EXPECT_THAT(notices, ElementsAre(HasSubstr("kept as " + file.string() + ".damaged-2;")));
    EXPECT_EQ(ReadFile(loneLog), logBytes);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged-2-wal"));
}

TEST_F(StoreTest, AStoreWithSomethingHarmlessBesideTheGamesTableIsUsedAsItIs) {
    for (const char* addition : {"CREATE INDEX byValue ON preferences (value)", "ANALYZE",
                                 "CREATE TABLE notes (text); INSERT INTO notes VALUES ('kept')",
                                 "ALTER TABLE preferences ADD COLUMN changed TEXT DEFAULT 'never'"}) {
        fs::remove_all(folder);
        SaveGems(50);
        RunSql(file, addition);
        // The list is compared again after a save, to show that the store neither drops nor
        // rebuilds what another program added.
        const auto objects = ObjectsIn(file);
        {
            Store store = Open();
            EXPECT_EQ(store.GetInt("Gems"), 50) << addition;
            store.SetInt("Gems", 7);
            store.Commit();
        }
        EXPECT_EQ(Open().GetInt("Gems"), 7) << addition;
        EXPECT_EQ(ObjectsIn(file), objects) << addition;
    }
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(StoreTest, AnIntegerTooWideForTheGameReadsAsTheFallbackAndIsKept) {
    // One above the largest 32-bit int, 2147483647, and one below the smallest, -2147483648.
    for (const std::string wide : {"2147483648", "-2147483649"}) {
        // The UPDATE changes only a row that exists, so the key is saved first.
        SaveGems(0);
        RunSql(file, fmt::format("UPDATE preferences SET value = {} WHERE key = 'Gems'", wide).c_str());
        {
            Store store = Open();
            // Two different fallbacks show that the answer comes from the caller and is not a
            // truncated form of the stored number.
            EXPECT_EQ(store.GetInt("Gems"), 0);
            EXPECT_EQ(store.GetInt("Gems", 5), 5);
            EXPECT_EQ(store.GetFloat("Gems", 5), 5);
            // Committing another key must not write the fallback over the wide value.
            store.SetInt("other", 1);
            store.Commit();
        }
        EXPECT_EQ(Open().Describe("Gems"), wide);
    }
    EXPECT_THAT(notices, IsEmpty());
}

/// Something at the store's place that the store cannot use.
struct BadStore {
    std::string name;
    std::function<void(const fs::path& file)> make;
};

void MakeSocket(const fs::path& file) {
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The initialiser zeroes the rest of the path and the last byte is held back, so the path
    // always ends with a NUL. The socket's file stays after the handle is closed.
    file.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(handle);
}

const BadStore kBadStores[] = {
    {"Pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }},
    {"PipeForItsLog",
     [](const fs::path& file) {
         SaveFiftyGems(file);
         mkfifo((file.string() + "-wal").c_str(), 0600);
     }},
    {"Socket", MakeSocket},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }},
    {"LinkToNothing", [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone", file); }},
    {"View",
     [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE kept (key, value); CREATE VIEW preferences AS SELECT * FROM kept;"
                "INSERT INTO kept VALUES ('Gems', 50)");
     }},
    {"Check",
     [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (value = 50)) WITHOUT ROWID;"
                "INSERT INTO preferences VALUES ('Gems', 50)");
     }},
    {"Trigger",
     [](const fs::path& file) {
         SaveFiftyGems(file);
         RunSql(file,
                "CREATE TRIGGER frozen BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END");
     }},
    {"IntegerKey",
     [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE preferences (key INTEGER PRIMARY KEY, value); INSERT INTO preferences VALUES "
                "(1, 50)");
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE songs (title TEXT, seconds INTEGER); INSERT INTO songs VALUES ('Lullaby', 95)");
     }},
    {"NewerFormat",
     [](const fs::path& file) {
         SaveFiftyGems(file);
         MarkAsOfANewerFormat(file);
     }},
    {"LinkForItsLog",
     [](const fs::path& file) {
         SaveFiftyGems(file);
         LinkElsewhere(file, "-wal");
     }},
    {"LinkForItsSharedMemory",
     [](const fs::path& file) {
         SaveFiftyGems(file);
         LinkElsewhere(file, "-shm");
     }},
    {"ValuesTurnedToText",
     [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;"
                "INSERT INTO preferences VALUES ('Gems', 50)");
     }},
    {"KeysThatRepeat",
     [](const fs::path& file) {
         RunSql(file, "CREATE TABLE preferences (key, value); INSERT INTO preferences VALUES ('Gems', 50)");
     }},
};

void PrintTo(const BadStore& store, std::ostream* out) {
    *out << store.name;
}

class BadStoreTest : public StoreTest, public testing::WithParamInterface<BadStore> {};

TEST_P(BadStoreTest, IsSetAsideUntouchedAndTheGameStartsFreshAndSaves) {
    // In a child, since opening a pipe may block until someone opens its other end.
    InChildProcess([&] {
        fs::create_directories(folder);
        GetParam().make(file);
        // The status of the link itself: following it would report a link to nothing as not found.
        const fs::file_type kind = fs::symlink_status(file).type();
        const auto bytes = ReadFile(file);
        const fs::path elsewhere = scratch.path() / "elsewhere";
        const Files others = FilesIn(elsewhere);
        {
            Store store = Open();
            EXPECT_FALSE(store.Has("Gems"));
            // 7 and not 50, so that the store with the check would refuse it if it were still in
            // use.
            store.SetInt("Gems", 7);
            store.Commit();
        }
        EXPECT_EQ(Open().GetInt("Gems"), 7);
        // One notice for two openings: the second already finds the fresh store.
        EXPECT_THAT(notices, ElementsAre(HasSubstr("kept as")));

        const fs::path aside = file.string() + ".damaged-1";
        EXPECT_EQ(fs::symlink_status(aside).type(), kind);
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_EQ(FilesIn(elsewhere), others) << "A file that a link beside the store leads to was written";
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadStoreTest, testing::ValuesIn(kBadStores),
                         [](const auto& test) { return test.param.name; });

TEST_F(StoreTest, RunsFromMemoryWhenItsFolderCannotBeMade) {
    // A plain file takes the folder's name, so the folder cannot be made.
    ASSERT_TRUE(WriteFileWhole(folder, {}));
    Store store = Open();
    for (const int gems : {1, 2}) {
        store.SetInt("Gems", gems);
        store.Commit();
        EXPECT_EQ(store.GetInt("Gems"), gems);
    }
    // Two commits go nowhere, but the player is told once.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("without saving")));
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesWhatWasSavedEvenWithALinkBesideTheStore) {
    for (const std::string_view link : {"", "-wal", "-shm"}) {
        fs::remove_all(folder);
        SaveGems(50);
        const fs::path elsewhere = scratch.path() / "elsewhere";
        if (!link.empty()) {
            LinkElsewhere(file, link);
            // Were it written through the link, nothing would stop it.
            fs::permissions(elsewhere, fs::perms::all);
            for (const auto& [other, bytes] : FilesIn(elsewhere)) fs::permissions(other, fs::perms{0666});
        }
        const Files others = FilesIn(elsewhere);
        // The child may become another user, who must still be able to walk through the scratch
        // folder.
        fs::permissions(scratch.path(), fs::perms{0755});
        fs::permissions(file, fs::perms{0444});
        // Without the right to write in the folder, no log can be made beside the store and the
        // store cannot be moved aside. Reading it and playing on from memory is what remains.
        fs::permissions(folder, fs::perms{0555});
        InChildProcess([&] {
            constexpr uid_t kNobody = 65534;  // Permissions do not hold root back.
            // Giving up root cannot be undone, which is why it happens in the child. Run by an
            // ordinary user, the test goes on as that user.
            ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
            Store store = Open();
            EXPECT_EQ(store.GetInt("Gems"), 50) << "with a link for " << link;
            store.SetInt("Gems", 0);
            store.Commit();
            EXPECT_THAT(notices, ElementsAre(HasSubstr("without saving")));
        });
        // Gives the right to write back, without which the next round could not empty the folder.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(FilesIn(elsewhere), others) << "A file that a link beside the store leads to was written";
    }
}

TEST_F(StoreTest, AFileThatCannotBeWrittenInAFolderThatCanIsSetAsideAndTheGameSaves) {
    // The first can still be read but not written, the second neither.
    for (const fs::perms locked : {fs::perms{0444}, fs::perms{0000}}) {
        SaveFiftyGems(file);
        // Read before the rights are taken away, since the parent may not be root.
        const auto bytes = ReadFile(file);
        fs::permissions(scratch.path(), fs::perms{0755});
        // Renaming needs rights to the folder, not to the file, so the locked store can still be
        // moved.
        fs::permissions(folder, fs::perms::all);
        fs::permissions(file, locked);
        InChildProcess([&] {
            constexpr uid_t kNobody = 65534;  // The file is another user's, as one that root left behind.
            ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
            {
                Store store = Open();
                // Even the file that can be read is set aside: where a fresh store can be saved,
                // that goes before playing on without saving. Compare the read-only folder above,
                // where the 50 gems are read.
                EXPECT_FALSE(store.Has("Gems"));
                store.SetInt("Gems", 7);
                store.Commit();
            }
            EXPECT_EQ(Open().GetInt("Gems"), 7);
            EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be written) and is kept as")));
        });
        const fs::path aside = file.string() + ".damaged-1";
        fs::permissions(aside, fs::perms::owner_read);
        EXPECT_EQ(ReadFile(aside), bytes);
        fs::remove_all(folder);
    }
}

TEST_F(StoreTest, APipeInAFolderThatCannotBeWrittenLeavesTheGamePlayingFromMemory) {
    fs::create_directories(folder);
    mkfifo(file.c_str(), 0600);
    // Open to all, so that the child really could open the pipe and wait on it, instead of being
    // turned away for lack of rights.
    fs::permissions(file, fs::perms{0666});
    fs::permissions(scratch.path(), fs::perms{0755});
    fs::permissions(folder, fs::perms{0555});
    InChildProcess([&] {
        constexpr uid_t kNobody = 65534;
        ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
        Store store = Open();
        store.SetInt("Gems", 1);
        store.Commit();
        EXPECT_EQ(store.GetInt("Gems"), 1);
        EXPECT_THAT(notices, ElementsAre(HasSubstr("without saving")));
    });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
}

TEST_F(StoreTest, WithoutAHomeInTheEnvironmentItsFolderIsInTheHomeThatTheUserDatabaseGives) {
    InChildProcess([] {
        unsetenv("HOME");
        unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(UserDataFolder(), fs::path(getpwuid(getuid())->pw_dir) / ".local/share/quorvane-playhouse");
        constexpr uid_t kStranger = 54321;  // Not in the user database.
        ASSERT_TRUE(geteuid() != 0 || setuid(kStranger) == 0);
        // Skips the check on a machine that does have a user with this number.
        if (!getpwuid(getuid())) {
            EXPECT_EQ(UserDataFolder(), std::nullopt);
        }
    });
}

TEST_F(StoreTest, ChangesMadeWhileTheDiskIsFullAreSavedOnceThereIsRoom) {
    InChildProcess([&] {
        Store store = Open();
        // A write past the size limit raises this signal, which would end the process. Ignored, it
        // lets the write fail with an error as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops to 0. The hard one stays, as an ordinary process could not
        // raise it again.
        const rlimit full{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        for (const char* key : {"a", "b"}) {
            store.SetInt(key, 1);
            store.Commit();
        }
        setrlimit(RLIMIT_FSIZE, &room);
        // Nothing was set since the failed commits, so this one has to write both "a" and "b" from
        // what they left waiting.
        store.Commit();
        EXPECT_THAT(notices, ElementsAre(HasSubstr("without saving")));
    });
    EXPECT_THAT(Open().Keys(), ElementsAre("a", "b"));
}

// Both copies wait on a pipe until the parent closes its ends, so that they open the bad store at
// nearly the same time. With 15 kinds, the 20 rounds take each once and the first five again.
TEST_F(StoreTest, TwoCopiesStartedTogetherOnABadStoreSetItAsideOnceAndBothSaveInTheNewOne) {
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        const BadStore& bad = kBadStores[round % std::size(kBadStores)];
        fs::remove_all(folder);
        fs::create_directories(folder);
        bad.make(file);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> copies;
        for (const char* key : {"first", "second"}) {
            copies.push_back(fork());
            if (copies.back() != 0) continue;
            // A read sees the end of the pipe only when no write end is open, so a child that kept
            // its own would wait for ever.
            close(start[1]);
            char ignored = 0;
            [[maybe_unused]] const auto started = read(start[0], &ignored, 1);
            {
                Store store(folder, nullptr);
                store.SetInt(key, 1);
                store.Commit();
            }
            _exit(0);
        }
        close(start[0]);
        close(start[1]);  // Both start now.
        for (const pid_t copy : copies) waitpid(copy, nullptr, 0);

        EXPECT_THAT(Open().Keys(), ElementsAre("first", "second")) << bad.name;
        // Asks about the entry itself, since a moved link to nothing would otherwise count as
        // missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".damaged-1"))) << bad.name;
        // A second one would mean that one copy had set aside the fresh store of the other.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".damaged-2"))) << bad.name;
    }
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesOneWholeRecentFrame) {
    // The mapping is shared across fork, so the parent sees how far the killed child came. An
    // ordinary variable would be copied and stay at its old value here.
    void* shared =
        mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& committed = *new (shared) std::atomic_int(0);
    // Setting a store aside takes a fraction of the time that opening and committing do.
    constexpr int kStrikeStep = 150, kBadStrikeStep = 75;  // Microseconds each round.
    // Frame 0 means that nothing was committed and has an empty picture. Later ones repeat a
    // letter, 'b' for frame 1 and 'c' for frame 2, so that neighbouring frames can be told apart.
    const auto pictureOf = [](int frame) { return std::string(frame ? 9000 : 0, 'a' + frame % 26); };

    const auto setAside = [&] {
        return std::count_if(fs::directory_iterator(folder), {}, [](const fs::directory_entry& entry) {
            return entry.path().filename().string().find(".damaged-") != std::string::npos;
        });
    };

    for (int round = 0; round < 40; ++round) {
        // Every fourth round finds a store that cannot be used, and strikes while it is being set aside.
        const bool bad = round % 4 == 0;
        if (bad) {
            fs::create_directories(folder);
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
            kBadStores[round / 4 % std::size(kBadStores)].make(file);
            // The bad store holds no frames, so counting starts again.
            committed = 0;
        }
        // Round 0 is a bad one and makes the folder, without which the iterator would throw.
        const auto asideBefore = setAside();
        const int before = committed;
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            Store store = Open();
            for (int frame = before + 1;; ++frame) {
                store.SetInt("paid", frame);
                store.SetString("picture", pictureOf(frame));
                store.SetInt("unlocked", frame);
                store.Commit();
                // Set only after Commit has returned. A kill between the two leaves the disk one
                // frame ahead, such as 8 stored with 7 counted, so the check below allows a
                // difference of 1. A negative one would be a lost commit.
                committed = frame;
            }
        }
        // Even rounds strike while the file is being opened, odd ones among the commits.
        while (round % 2 == 1 && committed == before) usleep(100);
        // The strike moves later each round: 300 microseconds in round 4, 5850 in round 39.
        usleep(round * (bad ? kBadStrikeStep : kStrikeStep));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        const Store store = Open();
        const int frame = store.GetInt("paid");
        ASSERT_THAT(frame - committed, testing::AnyOf(0, 1));
        // The two numbers are written on either side of the picture, so a half-applied commit
        // would leave the three out of step.
        ASSERT_EQ(store.GetInt("unlocked"), frame);
        ASSERT_EQ(store.GetString("picture"), pictureOf(frame));
        committed = frame;
        if (bad) {
            EXPECT_GT(setAside(), asideBefore);
        }
        // `bad` counts as 0 or 1. A bad round may also have no notice here, when the child had
        // finished setting the store aside and its notice died with it.
        EXPECT_THAT(std::exchange(notices, {}),
                    testing::AllOf(testing::SizeIs(testing::Le(bad)), testing::Each(HasSubstr("kept as"))));
    }
    munmap(shared, sizeof(std::atomic_int));
}

}  // namespace
}  // namespace playhouse
