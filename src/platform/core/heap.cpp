#include "platform/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <memory>

namespace playhouse {
namespace {

constexpr std::size_t kLargePage = 2 << 20;
/// Enough for the first frame.
constexpr std::size_t kStretch = 24 << 20;

}  // namespace

LargePages::LargePages() : bytes_(kStretch) {
    // From now on pictures come from the heap, and their memory stays there for the next ones.
    mallopt(M_MMAP_THRESHOLD, kStretch + kLargePage);
    mallopt(M_TRIM_THRESHOLD, 4 * kStretch);
    const auto stretch = std::make_unique_for_overwrite<std::byte[]>(kStretch);
    start_ = stretch.get();
    std::align(kLargePage, kLargePage, start_, bytes_);
    madvise(start_, bytes_, MADV_HUGEPAGE);
}

LargePages::~LargePages() {
    madvise(start_, bytes_, MADV_NOHUGEPAGE);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace playhouse
