/*
 * Feeds made-up frames to FrameReport and checks the percentiles, allocation figures and phase
 * lines it gives back. A frame goes in through Add as its length in seconds, the time of the run
 * it belongs to and its number of allocations. Phases are opened between the Add calls, so the
 * order of calls decides which phase a frame counts for.
 */
#include "apps/desktop/FrameReport.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameReport, PercentilesByNearestRank) {
    FrameReport report(10);
    // The slowest frame goes in first, so the report has to order them itself. Of ten frames, 0.5
    // picks the 5th (5 ms), and 0.95 gives rank 9.5, rounded up to the 10th (10 ms).
    for (int i = 10; i >= 1; --i)
        report.Add(i / 1000.0, 2.0, 0);
    EXPECT_DOUBLE_EQ(report.Percentile(0.5), 0.005);
    EXPECT_DOUBLE_EQ(report.Percentile(0.95), 0.010);
    EXPECT_DOUBLE_EQ(report.Percentile(0.0), 0.001);
    EXPECT_DOUBLE_EQ(FrameReport(1).Percentile(0.5), 0.0) << "no frames";
}

TEST(FrameReport, ALongRunKeepsItsLatestFramesAndCountsThemAll) {
    FrameReport report(0);
    for (size_t i = 0; i < FrameReport::KEPT_FRAMES; ++i)
        report.Add(1.0, 2.0, 0);
    for (size_t i = 0; i < FrameReport::KEPT_FRAMES; ++i)
        report.Add(0.002, 2.0, 0);
    // The highest percentile is the slowest kept frame, so a single 1 s frame left over would show
    // here.
    EXPECT_DOUBLE_EQ(report.Percentile(1.0), 0.002) << "the older, slower frames have made way";
    EXPECT_NE(report.Summary(9, 16).find(std::to_string(2 * FrameReport::KEPT_FRAMES) + " frames"),
              std::string::npos);
}

TEST(FrameReport, AllocationsCountOnlyAfterTheFirstSecond) {
    FrameReport report(4);
    report.Add(0.01, 0.0, 50);
    // 0.99 s still belongs to the first second and 1.0 s no longer does: 50 and 7 drop out,
    // leaving 2 allocations in 2 frames.
    report.Add(0.01, 0.99, 7);
    report.Add(0.01, 1.0, 2);
    report.Add(0.01, 1.5, 0);
    EXPECT_DOUBLE_EQ(report.AllocationsPerFrameAfterFirstSecond(), 1.0);
    EXPECT_NE(report.Summary(1080, 1920).find("4 frames at 1080x1920"), std::string::npos);
    EXPECT_NE(report.Summary(1080, 1920).find("after the first second: 1 (2 in 2 frames)"),
              std::string::npos);
}

TEST(FrameReport, SaysWhenAllocationsWereNotCounted) {
    FrameReport report(1);
    // A count of -1 says that allocations were not measured, as opposed to 0 for none.
    report.Add(0.01, 2.0, -1);
    EXPECT_FALSE(report.AllocationsCounted());
    EXPECT_NE(report.Summary(9, 16).find("not counted"), std::string::npos);
}

TEST(FrameReport, EachPhaseSumsUpTheFramesFromItsStartToTheNext) {
    FrameReport report(8);
    // Added before any phase has started, so these 50 ms must not turn up in any line.
    report.Add(0.050, 0.0, 0);
    report.StartPhase("play");
    for (int i = 1; i <= 4; ++i)
        report.Add(i / 1000.0, 1.0, 0);
    report.StartPhase("page");
    report.Add(0.020, 2.0, 0);
    // A phase that gets no frames still has its line, with zeros.
    report.StartPhase("empty");
    const std::vector<std::string> lines = report.PhaseLines();
    ASSERT_EQ(lines.size(), 3u);
    // Nearest rank again: of 1, 2, 3 and 4 ms the median is the 2nd, and 0.95 * 4 = 3.8 goes up to
    // the 4th.
    EXPECT_EQ(lines[0], "phase play: 4 frames, median frame 2.00 ms, 95th percentile 4.00 ms");
    EXPECT_EQ(lines[1], "phase page: 1 frames, median frame 20.00 ms, 95th percentile 20.00 ms");
    EXPECT_EQ(lines[2], "phase empty: 0 frames, median frame 0.00 ms, 95th percentile 0.00 ms");
    EXPECT_TRUE(FrameReport(1).PhaseLines().empty()) << "a run without phases";
}

} // namespace
