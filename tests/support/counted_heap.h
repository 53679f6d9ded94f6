#pragma once

// Counts what the program allocates with new. It replaces the program's operator new, so it is included by
// one file of a test program only, and not under the address sanitizer, whose operator new is worth more.
#ifndef __SANITIZE_ADDRESS__

#include <cstdlib>
#include <new>

namespace playhouse::counted_heap {
inline thread_local long allocations = 0;
}  // namespace playhouse::counted_heap

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++playhouse::counted_heap::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
