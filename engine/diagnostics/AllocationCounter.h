#pragma once

namespace Engine {

/// Counts the heap allocations each thread makes, through a replacement of the global operator new that
/// a program gets by using this class. A frame's drawing or a benchmark's loop is checked by the
/// difference of two counts on the thread that runs it (other threads, such as the audio device's, are not
/// counted). Sanitizer builds own the allocator: there nothing is counted and Available() is false.
class AllocationCounter {
public:
    static bool Available();
    /// The allocations the calling thread has made so far.
    static long long Count();
};

} // namespace Engine
