/*
 * Collects one sample per frame and turns the samples into text at the end of a run. Add feeds
 * three things: a bounded buffer of frame times, the phase started last, and the allocation
 * totals. Summary and PhaseLines read them back, both taking their percentiles from NearestRank.
 */
#include "apps/desktop/FrameReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

FrameReport::FrameReport(size_t expectedFrames) {
    times.reserve(std::min(expectedFrames, KEPT_FRAMES));
}

void FrameReport::Add(double seconds, double runTime, long rendererAllocations) {
    // Once full, the buffer works as a ring: with 65536 times kept, the frame counted as 65536
    // goes to slot 0, over the oldest. The index needs frames before its increment.
    if (times.size() < KEPT_FRAMES)
        times.push_back(seconds);
    else
        times[frames % KEPT_FRAMES] = seconds;
    ++frames;
    // A phase that is full drops further times, so it keeps its first frames where the run as a
    // whole keeps its latest.
    if (!phases.empty() && phases.back().times.size() < KEPT_FRAMES)
        phases.back().times.push_back(seconds);
    // One uncounted frame marks the whole run as uncounted, and nothing sets it back.
    if (rendererAllocations < 0)
        counted = false;
    if (runTime >= 1.0 && rendererAllocations >= 0) {
        steadyAllocations += rendererAllocations;
        ++steadyFrames;
    }
}

namespace {

// The time a share (0 to 1) of these frames took at most, by nearest rank; 0 without frames.
double NearestRank(const std::vector<double>& times, double share) {
    if (times.empty())
        return 0.0;
    std::vector<double> sorted(times);
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1: of 5 times, a share of 0.5 gives ceil(2.5) = 3, index 2, the middle one.
    // A share of 0 gives rank 0, which is taken as the first.
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

double FrameReport::Percentile(double share) const {
    return NearestRank(times, share);
}

void FrameReport::StartPhase(std::string name) {
    phases.push_back({std::move(name), {}});
}

std::vector<std::string> FrameReport::PhaseLines() const {
    std::vector<std::string> lines;
    for (const Phase& phase : phases) {
        char text[160];
        std::snprintf(text, sizeof text, ": %zu frames, median frame %.2f ms, 95th percentile %.2f ms",
                      phase.times.size(), NearestRank(phase.times, 0.5) * 1000.0,
                      NearestRank(phase.times, 0.95) * 1000.0);
        // The name is joined outside the fixed buffer, so its length cannot cut the figures short.
        lines.push_back("phase " + phase.name + text);
    }
    return lines;
}

double FrameReport::AllocationsPerFrameAfterFirstSecond() const {
    return steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames)
                            : 0.0;
}

std::string FrameReport::Summary(int width, int height) const {
    char text[320];
    std::snprintf(text, sizeof text, "%zu frames at %dx%d: median frame %.2f ms, 95th percentile %.2f ms; ",
                  frames, width, height, Percentile(0.5) * 1000.0, Percentile(0.95) * 1000.0);
    std::string line = text;
    if (!counted) {
        line += "renderer heap allocations not counted in this build";
        return line;
    }
    std::snprintf(text, sizeof text,
                  "renderer heap allocations per frame after the first second: %g (%ld in %ld frames)",
                  AllocationsPerFrameAfterFirstSecond(), steadyAllocations, steadyFrames);
    return line + text;
}
