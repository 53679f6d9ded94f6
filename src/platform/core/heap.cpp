#include "platform/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <memory>

namespace playhouse {
namespace {

constexpr std::size_t kLargePage = 2 << 20;
/// Enough for the first frame.
constexpr std::size_t kStretch = 24 << 20;
/// From a picture of 512 x 512 pixels up, on the device or not.
constexpr std::size_t kOwnMapping = 1 << 20;

}  // namespace

LargePages::LargePages() : bytes_(kStretch) {
    // Until the first frame, pictures come from the heap, and so from its large pages.
    mallopt(M_MMAP_THRESHOLD, kStretch + kLargePage);
    mallopt(M_TRIM_THRESHOLD, 4 * kStretch);
    const auto stretch = std::make_unique_for_overwrite<std::byte[]>(kStretch);
    start_ = stretch.get();
    std::align(kLargePage, kLargePage, start_, bytes_);
    madvise(start_, bytes_, MADV_HUGEPAGE);
}

LargePages::~LargePages() {
    madvise(start_, bytes_, MADV_NOHUGEPAGE);
    // Large blocks then get memory of their own, which goes back to the system as soon as they are freed.
    // In the heap, a game kept what its scenes freed until the hub, and the next scene's pictures fitted
    // those holes badly: each game came to hold nearly the whole heap, which some rounds left larger than
    // others, and the most memory ever held crept up with the rounds played.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace playhouse
