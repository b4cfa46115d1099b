/*
 * Builds audio clips from a sample count, a channel count and a rate, then checks the resulting
 * frames, length and logged errors, including for shapes the clip refuses.
 */
#include "engine/audio/AudioClip.h"

#include "engine/runtime/Log.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ClipCase {
    std::string name;
    size_t samples;
    int channels;
    int rate;
    // Whole frames only: 5 samples in 2 channels make 2 frames, which at a rate of 4 last 0.5
    // seconds.
    size_t frames;
    double seconds;
    bool logged;
};

void PrintTo(const ClipCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "samples", c.samples, "channels", c.channels, "rate",
                             c.rate, "frames", c.frames, "seconds", c.seconds, "logged", c.logged);
}

class ClipShape : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipShape, FramesAndLengthFollowChannelsAndRate) {
    const ClipCase& c = GetParam();
    // Has to exist before the clip, because a refusal is logged during construction.
    Engine::LogCapture log;
    const Engine::AudioClip clip("clip", std::vector<float>(c.samples, 0.25f), c.channels, c.rate);
    EXPECT_EQ(clip.Frames(), c.frames);
    EXPECT_DOUBLE_EQ(clip.Length(), c.seconds);
    // Uses the clip's own channel count, so refused clips must be consistent too: no frames, no
    // samples.
    EXPECT_EQ(clip.Samples().size(), c.frames * static_cast<size_t>(clip.Channels()));
    EXPECT_EQ(log.Count("AudioClip", Engine::LogLevel::Error), c.logged ? 1u : 0u);
}

// The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ClipShape,
                         ::testing::Values(ClipCase{"Mono", 24000, 1, 48000, 24000, 0.5, false},
                                           ClipCase{"Stereo", 48000, 2, 48000, 24000, 0.5, false},
                                           ClipCase{"PartialFrameDropped", 5, 2, 4, 2, 0.5, false},
                                           ClipCase{"Empty", 0, 1, 44100, 0, 0.0, false},
                                           ClipCase{"ThreeChannelsRefused", 30, 3, 10, 0, 0.0, true},
                                           ClipCase{"ZeroRateRefused", 30, 1, 0, 0, 0.0, true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
