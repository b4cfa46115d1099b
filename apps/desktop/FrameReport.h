#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// Gathers a run's frame times and the renderer's allocations per frame, and sums them up in one line:
/// frames, median and 95th-percentile frame time, and the renderer's heap allocations per frame once
/// the first second is over (when they could be counted).
class FrameReport {
public:
    /// The frame times kept: a long interactive run keeps its latest ones, so memory stays bounded.
    static constexpr size_t KEPT_FRAMES = 65536;

    /// Room for this many frames (at most KEPT_FRAMES) without growing.
    explicit FrameReport(size_t expectedFrames);

    /// One frame: how long it took in seconds, when it started in the run's time, and the allocations
    /// its drawing made (negative when they were not counted).
    void Add(double seconds, double runTime, long rendererAllocations);

    /// A share (0 to 1) of the kept frames took at most this long (nearest rank); 0 without frames.
    double Percentile(double share) const;
    /// Allocations per frame over the frames after the first second (0 when there were none).
    double AllocationsPerFrameAfterFirstSecond() const;
    bool AllocationsCounted() const { return counted; }
    /// The report's one line, for a screen of this many pixels.
    std::string Summary(int width, int height) const;
    /// Frames added from now on also count toward a stretch of the run under this name (a scripted run
    /// starts one after each screenshot), until the next one starts.
    void StartPhase(std::string name);
    /// One line per stretch, in the order they started: its name, frames, median and 95th percentile.
    std::vector<std::string> PhaseLines() const;

private:
    struct Phase {
        std::string name;
        std::vector<double> times;
    };
    std::vector<double> times;
    std::vector<Phase> phases;
    size_t frames = 0;
    long steadyAllocations = 0;
    long steadyFrames = 0;
    bool counted = true;
};
