#pragma once

// Replaces the global allocator of the benchmark executable that includes this header (include it from
// exactly one source file) so that benchmarks can report heap allocations per iteration.

#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench {
inline std::atomic<long long> allocationCount{0};
} // namespace Bench

void* operator new(std::size_t size) {
    Bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// g++ pairs the malloc above with these frees across the replaced operators and warns wrongly.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
