#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

namespace Engine {

/// Books reset for the live runtime's shutdown and sets booked, unless booked is set already or no
/// runtime is live. Safe from any thread.
void BookRunEnd(std::atomic<bool>& booked, void (*reset)());

/// Class-wide state that belongs to one run. The first use while a runtime is live books a reset for that
/// runtime's shutdown, so the next runtime starts from a fresh T. T is a type of the caller's own; a
/// member OnRunEnd(), when it has one, runs first for what a fresh T cannot undo by itself (handlers on
/// class-wide events, a thread to finish). A T that cannot be replaced (it holds a lock other threads
/// use) stays where it is and resets itself in OnRunEnd.
template <class T> T& RunState() {
    constexpr bool replaced = std::is_move_assignable_v<T>;
    constexpr bool hasRunEnd = requires(T & t) {
        t.OnRunEnd();
    };
    static_assert(replaced || hasRunEnd, "a state that cannot be replaced resets itself in OnRunEnd");
    static T state;
    static std::atomic<bool> resetBooked{false};
    if (!resetBooked.load(std::memory_order_acquire)) {
        BookRunEnd(resetBooked, [] {
            if constexpr (hasRunEnd)
                state.OnRunEnd();
            if constexpr (replaced) {
                // Moved out first: what the old state releases may reach the fresh one.
                [[maybe_unused]] T old = std::exchange(state, T());
            }
            resetBooked.store(false, std::memory_order_release);
        });
    }
    return state;
}

} // namespace Engine
