#include "engine/diagnostics/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Sanitizers replace the allocator themselves; the count is only taken in plain builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TW_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TW_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef TW_COUNT_ALLOCATIONS
#define TW_COUNT_ALLOCATIONS 1
#endif

namespace {

thread_local long long counted = 0;

} // namespace

#if TW_COUNT_ALLOCATIONS
// Every allocation of the program goes through here (the array forms call these). GCC cannot see that
// this replacement pairs malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++counted;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace Engine {

bool AllocationCounter::Available() {
    return TW_COUNT_ALLOCATIONS != 0;
}

long long AllocationCounter::Count() {
    return counted;
}

} // namespace Engine
