/*
 * Renders notes and noise into sample buffers and checks the audio that results. The tests fill a
 * buffer, turn it into a clip and measure the clip's samples by peak, zero crossings or exact
 * equality. ToClip is called on a moved buffer, so it comes last and the buffer is not used again.
 * Lengths in seconds become frames at 48 kHz: 0.1 s gives the 4800 frames that one test expects.
 */
#include "content/sound/SynthBuffer.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Velora::Tidewatch::Content::SynthBuffer;
using Velora::Tidewatch::Content::Timbre;

constexpr Timbre SINE{{{{1.0, 1.0f, 1.0}}}, 0.002, 10.0, 0.01};

// The peak is taken over magnitudes, so a negative swing counts like a positive one; an empty span
// gives 0.
float PeakOf(std::span<const float> s) {
    float peak = 0.0f;
    for (const float x : s)
        peak = std::max(peak, std::abs(x));
    return peak;
}

TEST(SynthBuffer, NoteNumbersAreEqualTempered) {
    const std::pair<int, double> cases[] = {
        {69, 440.0}, {81, 880.0}, {57, 220.0}, {60, 261.6256}, {72, 523.2511}};
    // Twelve notes double the frequency, so 81 gives 880 and 57 gives 220; note 60 is nine below
    // 69, 440 * 2^(-9/12) = 261.6256.
    for (const auto& [note, hertz] : cases)
        EXPECT_NEAR(SynthBuffer::NoteFrequency(note), hertz, 1e-3) << note;
}

struct WrapCase {
    bool wraps;
    bool heardAtStart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrapCase.
void PrintTo(const WrapCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "wraps", c.wraps, "heardAtStart", c.heardAtStart);
}

class NotesPastTheEnd : public ::testing::TestWithParam<WrapCase> {};

TEST_P(NotesPastTheEnd, WrapOnlyInALoop) {
    SynthBuffer buffer(0.1, GetParam().wraps);
    // The note starts at 0.09 s and lasts 0.03 s, so it overruns the 0.1 s buffer by 0.02 s, which
    // is the 960 frames examined below.
    buffer.AddNote(0.09, 440.0, 0.5f, 0.03, SINE);
    const auto clip = std::move(buffer).ToClip("Wrap");
    const auto start = clip->Samples().first(960);
    EXPECT_EQ(PeakOf(start) > 0.1f, GetParam().heardAtStart);
    EXPECT_EQ(clip->Frames(), 4800u) << "the buffer keeps its length";
}

INSTANTIATE_TEST_SUITE_P(Content, NotesPastTheEnd,
                         ::testing::Values(WrapCase{true, true}, WrapCase{false, false}),
                         [](const auto& info) { return info.param.wraps ? "Loop" : "OneShot"; });

TEST(SynthBuffer, ANoteHasItsPitchAndRisesFromSilence) {
    SynthBuffer buffer(0.2, false);
    buffer.AddNote(0.0, 1000.0, 0.5f, 0.15, SINE);
    const auto clip = std::move(buffer).ToClip("Tone");
    const auto s = clip->Samples();
    EXPECT_EQ(s[0], 0.0f);
    // Upward zero crossings over 0.1 s of steady tone count its cycles.
    int crossings = 0;
    // Frames 2400 to 7200 cover 0.05 s to 0.15 s; 1000 Hz makes 100 cycles there, and the
    // tolerance of one allows for a crossing at the window's edge.
    for (size_t i = 2400; i < 7200; ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f)
            ++crossings;
    EXPECT_NEAR(crossings, 100, 1);
    EXPECT_NEAR(PeakOf(s), 0.5f, 0.01f);
    EXPECT_LT(PeakOf(s.last(240)), 1e-4f) << "released before the end";
}

TEST(SynthBuffer, ScalingReachesThePeakAndLeavesSilenceAlone) {
    SynthBuffer tone(0.05, false);
    tone.AddNote(0.0, 300.0, 0.9f, 0.03, SINE);
    tone.ScaleToPeak(0.25f);
    EXPECT_NEAR(tone.Peak(), 0.25f, 1e-6f);
    SynthBuffer silence(0.05, false);
    // A silent buffer has a peak of 0, so a plain division by it would leave no usable samples.
    silence.ScaleToPeak(0.25f);
    EXPECT_EQ(silence.Peak(), 0.0f);
}

TEST(SynthBuffer, NoiseIsRepeatableBySeed) {
    auto make = [](uint32_t seed) {
        SynthBuffer buffer(0.02, false);
        buffer.AddNoise(0.0, 0.02, 0.5f, 0.01, 0.5f, seed);
        return std::move(buffer).ToClip("Noise");
    };
    const auto a = make(7);
    const auto b = make(7);
    const auto c = make(8);
    EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin()));
    EXPECT_FALSE(std::equal(a->Samples().begin(), a->Samples().end(), c->Samples().begin()));
    EXPECT_GT(PeakOf(a->Samples()), 0.01f);
}

} // namespace
