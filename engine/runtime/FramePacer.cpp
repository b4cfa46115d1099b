#include "engine/runtime/FramePacer.h"

#include <thread>

namespace Engine {

FramePacer::Clock::time_point FramePacer::Deadline(int64_t frame) const {
    // Counted from the grid's origin, so the rounding of one period never accumulates.
    const std::chrono::duration<double> offset(static_cast<double>(frame) / static_cast<double>(rate));
    return origin + std::chrono::duration_cast<Clock::duration>(offset);
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point now, int framesPerSecond) {
    if (framesPerSecond != rate) {
        rate = framesPerSecond;
        origin = now;
        frames = 0;
    }
    ++frames;
    const Clock::time_point next = Deadline(frames);
    // Behind by more than a frame: a burst of frames would only show the same moments faster.
    if (now - next > Deadline(1) - origin) {
        origin = now;
        frames = 0;
        return now;
    }
    return next;
}

void FramePacer::Wait(int framesPerSecond) {
    std::this_thread::sleep_until(NextDeadline(Clock::now(), framesPerSecond));
}

} // namespace Engine
