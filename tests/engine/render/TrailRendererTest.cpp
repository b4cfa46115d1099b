/*
 * Checks how a trail renderer records the path of its object, and how its points can be edited by
 * hand. A recording test moves the object and then ticks a frame, because the trail takes its
 * sample during the frame. Whether a sample is kept depends on its distance from the last recorded
 * point; points leave again by age or by clearing. Tests that add points by hand use a trail with
 * emission switched off.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/runtime/Log.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PrintFields.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Engine::TrailRenderer;

struct RecordingCase {
    std::string name;
    float minVertexDistance;
    std::vector<float> xPerFrame;  // the object's x at each frame
    std::vector<float> expectedXs; // the recorded x values afterwards
};

void PrintTo(const RecordingCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "minVertexDistance", c.minVertexDistance, "xPerFrame",
                             c.xPerFrame, "expectedXs", c.expectedXs);
}

class TrailRecording : public TestSupport::RenderFixture,
                       public ::testing::WithParamInterface<RecordingCase> {};

TEST_P(TrailRecording, RecordsOnlyPastTheMinimumVertexDistance) {
    const RecordingCase& c = GetParam();
    auto& object = Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.SetMinVertexDistance(c.minVertexDistance);
    for (float x : c.xPerFrame) {
        object.GetTransform().SetPosition({x, 0.0f, 2.0f});
        Tick();
    }
    ASSERT_EQ(trail.PositionCount(), c.expectedXs.size());
    for (size_t i = 0; i < c.expectedXs.size(); ++i) {
        EXPECT_FLOAT_EQ(trail.Positions()[i].x, c.expectedXs[i]) << "position " << i;
        EXPECT_FLOAT_EQ(trail.Positions()[i].z, 2.0f);
    }
}

// The distance must be strictly greater than the minimum and is measured from the last recorded
// point. With 0.5 and a start at 0, x = 0.5 is refused and 1 is taken; 0.3 and 0.45 are passed
// over until 0.55, though no single frame moves farther than 0.3. The first point has nothing to
// compare with and goes in at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrailRecording,
    ::testing::Values(
        RecordingCase{"FirstPositionAtOnce", 0.5f, {3.0f}, {3.0f}},
        RecordingCase{"CloseSamplesSkipped", 0.5f, {0.0f, 0.2f, 0.6f, 0.7f, 1.2f}, {0.0f, 0.6f, 1.2f}},
        RecordingCase{"ExactlyTheDistanceIsNotFarther", 0.5f, {0.0f, 0.5f, 1.0f}, {0.0f, 1.0f}},
        RecordingCase{"StandingStillRecordsOnce", 0.1f, {1.0f, 1.0f, 1.0f}, {1.0f}},
        RecordingCase{
            "DistanceFromLastRecordedNotLastFrame", 0.5f, {0.0f, 0.3f, 0.45f, 0.55f}, {0.0f, 0.55f}},
        RecordingCase{"ZeroDistanceRecordsEveryMove", 0.0f, {0.0f, 0.01f, 0.02f}, {0.0f, 0.01f, 0.02f}}),
    [](const auto& info) { return info.param.name; });

class TrailEditing : public TestSupport::RenderFixture {
protected:
    TrailRenderer& MakeTrail() {
        auto& object = Create("Trail");
        auto& trail = object.AddComponent<TrailRenderer>();
        trail.SetEmitting(false);
        return trail;
    }
};

TEST_F(TrailEditing, AppendSetReadAndClear) {
    auto& trail = MakeTrail();
    const std::array<glm::vec3, 3> points{glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), glm::vec3(3, 0, 0)};
    trail.AddPositions(points);
    trail.AddPosition({4, 0, 0});
    ASSERT_EQ(trail.PositionCount(), 4u);

    trail.SetPosition(3, {9, 9, 9});
    std::array<glm::vec3, 4> all{};
    // GetPositions fills as much of the caller's array as it can and returns how many it wrote: 4
    // here, 2 for the smaller array, and 0 once the trail is cleared.
    EXPECT_EQ(trail.GetPositions(all), 4u);
    EXPECT_EQ(all[0], points[0]);
    EXPECT_EQ(all[3], glm::vec3(9, 9, 9));

    std::array<glm::vec3, 2> some{};
    EXPECT_EQ(trail.GetPositions(some), 2u);
    EXPECT_EQ(some[1], points[1]);

    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0u);
    EXPECT_EQ(trail.GetPositions(all), 0u);
}

TEST_F(TrailEditing, IndexOutOfRangeIsLoggedAndIgnored) {
    auto& trail = MakeTrail();
    trail.AddPosition({1, 2, 3});
    Engine::LogCapture log;
    trail.SetPosition(1, {5, 5, 5});
    EXPECT_EQ(trail.GetPosition(7), glm::vec3(0.0f));
    // The write to index 1 and the read of index 7 log one error each; with one stored point, 0 is
    // the only valid index.
    EXPECT_EQ(log.Count("out of range", Engine::LogLevel::Error), 2u);
    EXPECT_EQ(log.Count("TrailRenderer: position index 7 is out of range (count 1)"), 1u);
    ASSERT_EQ(trail.PositionCount(), 1u);
    EXPECT_EQ(trail.GetPosition(0), glm::vec3(1, 2, 3));
}

TEST_F(TrailEditing, ClearedTrailRecordsTheCurrentPositionNextFrame) {
    auto& object = Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    // The later move of 1 is far below this minimum, so the new position can be recorded only
    // because Clear leaves no earlier point to measure from.
    trail.SetMinVertexDistance(10.0f);
    Tick();
    object.GetTransform().SetPosition({1, 0, 0});
    trail.Clear();
    Tick();
    ASSERT_EQ(trail.PositionCount(), 1u);
    EXPECT_EQ(trail.Positions()[0], glm::vec3(1, 0, 0));
}

TEST_F(TrailEditing, NotEmittingKeepsWhatWasRecorded) {
    auto& object = Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    Tick();
    // Switching emission off stops new samples but leaves the point at the origin in place.
    trail.SetEmitting(false);
    object.GetTransform().SetPosition({5, 0, 0});
    Tick();
    ASSERT_EQ(trail.PositionCount(), 1u);
    EXPECT_EQ(trail.Positions()[0], glm::vec3(0.0f));
}

TEST_F(TrailEditing, PositionsOlderThanTheLifetimeFallOff) {
    auto& object = Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.SetMinVertexDistance(0.0f);
    trail.SetLifetime(0.1f);
    for (int i = 0; i < 12; ++i) {
        object.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Tick();
    }
    // Six frames of 1/60 s fit in 0.1 s; the oldest kept one is 5/60 s old.
    ASSERT_EQ(trail.PositionCount(), 6u);
    // The point at x = 6 is five frames old and stays; the one at x = 5 has reached 6/60 = 0.1 s
    // and is gone.
    EXPECT_EQ(trail.Positions().front().x, 6.0f);
    EXPECT_EQ(trail.Positions().back().x, 11.0f);
}

TEST_F(TrailEditing, SteadyRecordingKeepsItsStorage) {
    auto& object = Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.SetMinVertexDistance(0.0f);
    // Read before the first point is recorded, so room for at least 200 points must be there from
    // the start.
    const size_t capacity = trail.Positions().capacity();
    for (int stroke = 0; stroke < 3; ++stroke) {
        for (int i = 0; i < 200; ++i) {
            object.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            Tick();
        }
        // Clear has to empty the list without giving back its storage, or the next stroke would
        // have to allocate again.
        trail.Clear();
    }
    EXPECT_GE(capacity, 200u);
    EXPECT_EQ(trail.Positions().capacity(), capacity);
}

} // namespace
