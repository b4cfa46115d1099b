/*
 * Registers a reset with the live runtime; the atomic exchange lets just one of several racing
 * callers add it.
 */
#include "engine/runtime/RunState.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

void BookRunEnd(std::atomic<bool>& booked, void (*reset)()) {
    if (Runtime::Current() == nullptr)
        return;
    bool expected = false;
    if (booked.compare_exchange_strong(expected, true))
        Runtime::AddShutdownHook(reset);
}

} // namespace Engine
