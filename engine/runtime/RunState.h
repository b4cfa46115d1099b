#pragma once

#include "engine/runtime/Runtime.h"

#include <utility>

namespace Engine {

/// Class-wide state that belongs to one run. The first use while a runtime is live books a reset for that
/// runtime's shutdown, so the next runtime starts from a fresh T. T is a type of the caller's own; a
/// member OnRunEnd(), when it has one, runs first for what a fresh T cannot undo by itself (handlers on
/// class-wide events, a thread to finish).
template <class T> T& RunState() {
    static T state;
    static bool resetBooked = false;
    if (!resetBooked && Runtime::Current() != nullptr) {
        resetBooked = true;
        Runtime::AddShutdownHook([] {
            if constexpr (requires(T & t) { t.OnRunEnd(); })
                state.OnRunEnd();
            // Moved out first: what the old state releases may reach the fresh one.
            [[maybe_unused]] T old = std::exchange(state, T{});
            resetBooked = false;
        });
    }
    return state;
}

} // namespace Engine
