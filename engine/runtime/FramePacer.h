#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// Paces a frame loop that nothing else holds back (no vertical sync) to a frame rate. Frames start on
/// a grid of absolute deadlines, so the time a sleep oversleeps does not add up; a loop that falls more
/// than a frame behind starts a new grid from now instead of running frames back to back to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame should start, told at the end of a frame: the next deadline on the grid, or
    /// now when the grid is more than a frame behind (a new grid then starts at now). The first call, and
    /// the first after a change of rate, start the grid one frame after now. framesPerSecond must be
    /// above 0.
    Clock::time_point NextDeadline(Clock::time_point now, int framesPerSecond);
    /// Sleeps until NextDeadline(now, framesPerSecond).
    void Wait(int framesPerSecond);

private:
    Clock::time_point Deadline(int64_t frame) const;

    Clock::time_point origin{};
    int64_t frames = 0;
    int rate = 0;
};

} // namespace Engine
