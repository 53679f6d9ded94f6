#include "platform/store/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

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
    for (const Bytes& bytes : {Bytes{1, 0, 255, '\n'}, Bytes{7}, Bytes{}}) {
        EXPECT_TRUE(WriteFileWhole(path, bytes));
        EXPECT_EQ(ReadFile(path), bytes);
    }

    EXPECT_FALSE(WriteFileWhole(path / "under_a_file", Bytes{1}));
    EXPECT_FALSE(WriteFileWhole(path.parent_path(), Bytes{1}));
    EXPECT_EQ(ReadFile(path.parent_path()), std::nullopt);
}

TEST(Files, AFullDiskLeavesTheOldFileAndNothingElse) {
    const ScratchFolder folder;
    const fs::path path = folder.path() / "file";
    ASSERT_TRUE(WriteFileWhole(path, Bytes{1, 2}));

    const auto writeTooMuch = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(WriteFileWhole(path, Bytes(200)));
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(false), "");
    EXPECT_EQ(ReadFile(path), (Bytes{1, 2}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace playhouse
