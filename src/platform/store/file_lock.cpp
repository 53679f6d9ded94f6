#include "platform/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace playhouse {
namespace {

using namespace std::chrono_literals;

/// How long to wait for another copy to let go. One that holds on longer is stuck, and is not waited for.
constexpr auto kPatience = 5s;
constexpr auto kPoll = 5ms;

bool IsPlainFile(int handle) {
    struct stat status {};
    return fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path) {
    // Never through a link, and without waiting on a pipe: the lock's file is only ever opened, not written.
    handle_ = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (handle_ < 0) return;
    if (IsPlainFile(handle_)) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (flock(handle_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) break;
            std::this_thread::sleep_for(kPoll);
        }
    }
}

FileLock::~FileLock() {
    if (handle_ >= 0) close(handle_);
}

}  // namespace playhouse
