/*
 * Writes, replaces and reads files in a scratch folder, and checks what is left on disk when a
 * write fails or its writer is gone. ReadFile answers nullopt where there is no file to read,
 * which differs from an empty file.
 */
#include "platform/store/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/store/scratch_folder.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

TEST(Files, WritesIntoNewFoldersReplacesAndReadsBack) {
    const ScratchFolder folder;
    const fs::path path = folder.path() / "new/folders/file";
    EXPECT_EQ(ReadFile(path), std::nullopt);
    // The contents shrink from four bytes to none, so remains of a longer earlier file would show.
    for (const Bytes& bytes : {Bytes{1, 0, 255, '\n'}, Bytes{7}, Bytes{}}) {
        EXPECT_TRUE(WriteFileWhole(path, bytes));
        EXPECT_EQ(ReadFile(path), bytes);
    }

    // A file cannot serve as a folder, nor can a folder be replaced by a file; both fail by
    // returning false.
    EXPECT_FALSE(WriteFileWhole(path / "under_a_file", Bytes{1}));
    EXPECT_FALSE(WriteFileWhole(path.parent_path(), Bytes{1}));
    EXPECT_EQ(ReadFile(path.parent_path()), std::nullopt);
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
    const ScratchFolder folder;
    const fs::path path = folder.path() / "file";
    ASSERT_TRUE(WriteFileWhole(path, Bytes{1, 2}));

    const auto writeTooMuch = [&] {
        // Without this, passing the size limit would kill the process by signal instead of making
        // the write fail. All of it runs in the child process of EXPECT_EXIT, so the limit of 100
        // bytes does not touch the other tests.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(WriteFileWhole(path, Bytes(200)));
    };
    // The exit code carries the result of the write: false is 0.
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(false), "");
    EXPECT_EQ(ReadFile(path), (Bytes{1, 2}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, DraftsThatAKilledWriterLeftAreRemovedAndOthersKept) {
    const ScratchFolder folder;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    waitpid(gone, nullptr, 0);
    const auto draft = [&](std::string_view name, auto writer) {
        return folder.path() / fmt::format("{}.{}.quorvane-draft", name, writer);
    };

    // A draft under this process's own number counts as stale too.
    const std::vector<fs::path> stale{draft("pictures/a.png", gone), draft("PDV_cashe/1.bytes", getpid())};
    // Other programs name their drafts much as the game once did.
    const std::vector<fs::path> kept{draft("b.png", getppid()),
                                     draft("c.png", "x1"),
                                     draft("a/b/c.png", gone),
                                     folder.path() / "pictures/a.png",
                                     folder.path() / "notes.part",
                                     folder.path() / "thesis.1999.part",
                                     folder.path() / "Photos/IMG_0001.jpg.31337.part",
                                     folder.path() / fmt::format("Photos/IMG_0002.jpg.{}.part", gone)};
    for (const auto* files : {&stale, &kept}) {
        for (const fs::path& file : *files) ASSERT_TRUE(WriteFileWhole(file, Bytes{1}));
    }
    RemoveStaleDrafts(folder.path());
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace playhouse
