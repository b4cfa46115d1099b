#include "engine/scene/LayoutRevision.h"

#include <atomic>

namespace Engine {

namespace {
// Never reset: a cache from an earlier runtime can never take a later revision for its own.
std::atomic<uint64_t> revision{1};
} // namespace

uint64_t LayoutRevision::Current() {
    return revision.load(std::memory_order_relaxed);
}

void LayoutRevision::Advance() {
    revision.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Engine
