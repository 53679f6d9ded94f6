#pragma once

#include <cstddef>

namespace playhouse {

/// While it lasts, the heap's next megabytes come in large pages, where the system has them. Touching fresh
/// memory a small page at a time is otherwise half of what the first frame's pictures and shaders cost. It
/// must not last, or the system would fill in again what `ReturnFreeMemory` gives back. Once it ends, each
/// block of a megabyte or more, such as a picture's pixels, has memory of its own.
class LargePages {
public:
    LargePages();
    LargePages(const LargePages&) = delete;
    ~LargePages();

private:
    void* start_ = nullptr;
    std::size_t bytes_ = 0;
};

/// Gives the system what has been freed, which the allocator would otherwise keep for ever.
void ReturnFreeMemory();

}  // namespace playhouse
