#pragma once

/// Counts the heap allocations the calling thread makes while a count is open, so a frame's drawing can
/// be checked for allocations in a real run (other threads, such as the audio device's, are not
/// counted). Sanitizer builds own the allocator: there nothing is counted and Available() is false.
class AllocationCounter {
public:
    static bool Available();
    /// Starts counting this thread's allocations from zero.
    static void Begin();
    /// Stops counting and returns the allocations since Begin.
    static long End();
};
