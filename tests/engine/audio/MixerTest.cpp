/*
 * Checks the samples the mixer writes: summing, resampling, looping, muting, channel folding and
 * limiting. The tests start sources on short clips with known sample values, ask for a few output
 * frames and compare the numbers. Asking for frames also moves the playheads, so consecutive Mix
 * calls in one test read consecutive parts of a clip. The later tests cover the mixer as a shared
 * object: who moves the playhead when a device is attached, mixing on a second thread, and voice
 * handles that outlive a runtime.
 */
#include "engine/audio/Mixer.h"
#include "engine/scene/Scene.h"

#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PrintFields.h"

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Mixer;
using TestSupport::Constant;
using TestSupport::RATE;
using TestSupport::Samples;

// Sample i holds step × i, so an output value shows which clip position was read: with a step of
// 0.01, a value of 0.005 means position 0.5.
std::vector<float> Ramp(int frames, float step) {
    std::vector<float> r(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        r[static_cast<size_t>(i)] = step * static_cast<float>(i);
    return r;
}

class Mixing : public TestSupport::AudioFixture {};

// The buffer is interleaved, so channel ch of frame f sits at f * 2 + ch. Both channels of frame 4
// should hold 0.25 + 0.02 = 0.27.
TEST_F(Mixing, TwoSourcesAddWithVolumeAndPitch) {
    Source(Constant(0.5f, 0.1), 0.5f).Play();             // 0.25 throughout
    Source(Samples(Ramp(100, 0.01f)), 1.0f, 0.5f).Play(); // half speed: 0.005 per frame
    const std::vector<float> out = Mix(8);
    for (int f = 0; f < 8; ++f)
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_NEAR(out[static_cast<size_t>(f * 2 + ch)], 0.25f + 0.005f * static_cast<float>(f), 1e-6f)
                << "frame " << f << " channel " << ch;
}

// A ramp of 0.1 per frame played at a clip rate, pitch and output rate: each output frame moves the
// playhead by pitch × clip rate / output rate.
struct ResampleCase {
    std::string name;
    int clipRate;
    float pitch;
    int outRate;
    // Clip frames the playhead moves per output frame. A clip at half the output rate, played at
    // pitch 1.5, gives 0.5 × 1.5 = 0.75.
    float stepPerFrame;
};

void PrintTo(const ResampleCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "clipRate", c.clipRate, "pitch", c.pitch, "outRate",
                             c.outRate, "stepPerFrame", c.stepPerFrame);
}

class MixerResampling : public TestSupport::AudioFixture,
                        public ::testing::WithParamInterface<ResampleCase> {};

// With a step of 0.75, output frame 2 reads position 1.5, halfway between samples 0.01 and 0.02,
// and must give 0.015. The largest step, 2, reaches position 10 in six frames, well inside the
// 64-frame clip.
TEST_P(MixerResampling, InterpolatesLinearlyBetweenSamples) {
    const ResampleCase& c = GetParam();
    Source(Samples(Ramp(64, 0.01f), c.clipRate), 1.0f, c.pitch).Play();
    const std::vector<float> out = Mix(6, 1, c.outRate);
    for (int f = 0; f < 6; ++f)
        EXPECT_NEAR(out[static_cast<size_t>(f)], 0.01f * c.stepPerFrame * static_cast<float>(f), 1e-6f)
            << "frame " << f;
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerResampling,
                         ::testing::Values(ResampleCase{"Same", RATE, 1.0f, RATE, 1.0f},
                                           ResampleCase{"PitchTwo", RATE, 2.0f, RATE, 2.0f},
                                           ResampleCase{"PitchQuarter", RATE, 0.25f, RATE, 0.25f},
                                           ResampleCase{"ClipAtHalfRate", 24000, 1.0f, RATE, 0.5f},
                                           ResampleCase{"PitchAndRateCombine", 24000, 1.5f, RATE, 0.75f}),
                         [](const auto& info) { return info.param.name; });

// The clip is two frames shorter than the request. The rest of the buffer must be zero, and the
// source must count as ended without a tick.
TEST_F(Mixing, OneShotEndsInsideTheMix) {
    auto& source = Source(Samples({0.1f, 0.2f, 0.3f, 0.4f}));
    source.Play();
    const std::vector<float> out = Mix(6, 1);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.0f, 0.0f}));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mixing, LoopReadsOnFromTheStart) {
    auto& source = Source(Samples({0.1f, 0.2f, 0.3f}));
    source.SetLoop(true);
    source.Play();
    // Seven frames from a three-frame clip wrap twice inside a single buffer.
    const std::vector<float> out = Mix(7, 1);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Mixing, MutedSourceIsSilentButMovesOn) {
    auto& source = Source(Samples(Ramp(48, 0.01f)));
    source.SetMute(true);
    source.Play();
    EXPECT_EQ(Mix(4, 1), std::vector<float>(4, 0.0f));
    // Four muted frames still moved the playhead by four, which is why the first audible frame
    // below is sample 4 of the ramp, 0.04.
    EXPECT_NEAR(source.GetTime(), 4.0f / RATE, 1e-9f);
    source.SetMute(false);
    EXPECT_NEAR(Mix(1, 1)[0], 0.04f, 1e-6f);
}

// The clip holds two equal stereo frames because each Mix call uses one up. The mono mix reads the
// second and averages its sides: (0.2 + 0.6) / 2 = 0.4.
TEST_F(Mixing, StereoClipsKeepTheirSidesOrFoldToMono) {
    auto clip =
        std::make_shared<Engine::AudioClip>("stereo", std::vector<float>{0.2f, 0.6f, 0.2f, 0.6f}, 2, RATE);
    Source(clip).Play();
    EXPECT_EQ(Mix(1, 2), (std::vector<float>{0.2f, 0.6f}));
    EXPECT_NEAR(Mix(1, 1)[0], 0.4f, 1e-6f);
}

TEST_F(Mixing, PausedAndStoppedSourcesAreSilent) {
    auto& paused = Source(Constant(0.3f, 0.1));
    auto& stopped = Source(Constant(0.3f, 0.1));
    paused.Play();
    stopped.Play();
    paused.Pause();
    stopped.Stop();
    EXPECT_EQ(Mix(2, 1), std::vector<float>(2, 0.0f));
}

TEST_F(Mixing, NoListenerMeansSilence) {
    auto& source = Source(Samples(Ramp(48, 0.01f)));
    source.Play();
    // Only the listener goes away; the source stays active, so its playhead must keep moving
    // although nothing is heard.
    Scene().Find("Listener")->SetActive(false);
    EXPECT_EQ(Mix(3, 1), std::vector<float>(3, 0.0f));
    EXPECT_GT(source.GetTime(), 0.0f);
}

// The sum of equal sources against what the limiter lets through.
struct LimiterCase {
    std::string name;
    int sources;
    float sample;
};

void PrintTo(const LimiterCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "sources", c.sources, "sample", c.sample);
}

class MixerLimiter : public TestSupport::AudioFixture, public ::testing::WithParamInterface<LimiterCase> {};

// The sum decides which rule applies, not the case's name. Up to the threshold the mix must come
// out unchanged; beyond it the output stays between the threshold and 1 and keeps its sign, even
// for a sum of 8 × 0.9 = 7.2.
TEST_P(MixerLimiter, PassesQuietSoundAndBendsLoudSoundBelowFullScale) {
    const LimiterCase& c = GetParam();
    for (int i = 0; i < c.sources; ++i)
        Source(Constant(c.sample, 0.1)).Play();
    const float sum = static_cast<float>(c.sources) * c.sample;
    const float out = Mix(1, 1)[0];
    if (std::fabs(sum) <= Mixer::LIMITER_THRESHOLD) {
        EXPECT_FLOAT_EQ(out, sum);
    } else {
        EXPECT_GT(std::fabs(out), Mixer::LIMITER_THRESHOLD);
        EXPECT_LE(std::fabs(out), 1.0f);
        EXPECT_EQ(std::signbit(out), std::signbit(sum));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerLimiter,
                         ::testing::Values(LimiterCase{"Quiet", 1, 0.5f}, LimiterCase{"AtThreshold", 2, 0.4f},
                                           LimiterCase{"JustOver", 2, 0.45f}, LimiterCase{"FarOver", 8, 0.9f},
                                           LimiterCase{"Negative", 4, -0.5f}),
                         [](const auto& info) { return info.param.name; });

// Each pass adds a source while the earlier ones play on, since one mixed frame hardly uses up a
// 0.1 s clip. The sum climbs from 0.3 to 1.8 and the output must rise strictly with it, so the
// limiter may bend levels but not flatten them.
TEST_F(Mixing, LimiterNeverReordersLevels) {
    float previous = -1.0f;
    for (int n = 1; n <= 6; ++n) {
        auto& s = Source(Constant(0.3f, 0.1));
        s.Play();
        const float out = Mix(1, 1)[0];
        EXPECT_GT(out, previous) << n << " sources";
        previous = out;
    }
}

TEST_F(Mixing, WithADeviceAttachedOnlyTheMixMovesThePlayhead) {
    // Puts the flag back when the test leaves its scope, because the mixer is shared with the
    // tests that follow.
    struct Attach {
        Attach() { Mixer::Get().SetDeviceAttached(true); }
        ~Attach() { Mixer::Get().SetDeviceAttached(false); }
    } attach;
    auto& source = Source(Constant(0.1f, 0.5));
    source.Play();
    Tick(60);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0.0f);
    // Half a second of frames at the output rate, exactly the clip's length. The 60 ticks before
    // it covered twice that without moving the playhead.
    Mix(RATE / 2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mixing, BadBuffersAreLeftAloneOrSilenced) {
    Source(Constant(0.5f, 0.1)).Play();
    Mixer::Get().Mix(nullptr, 16, 2, RATE);
    // Filled with 7 so that zeros prove the mixer wrote silence. The playing source rules out that
    // there was simply nothing to mix.
    std::vector<float> out(4, 7.0f);
    Mixer::Get().Mix(out.data(), 2, 2, 0);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

// No sample is checked here: the test passes when both threads finish. A race detector such as
// ThreadSanitizer makes it much stricter, as the loop overlaps creating, changing, ticking and
// destroying sources with mixing.
TEST_F(Mixing, AudioThreadMixesWhileTheMainThreadChangesSources) {
    std::atomic<bool> done{false};
    std::thread audio([&done] {
        std::vector<float> buffer(256 * 2);
        while (!done.load())
            Mixer::Get().Mix(buffer.data(), 256, 2, RATE);
    });
    for (int i = 0; i < 200; ++i) {
        auto& source = Source(Constant(0.1f, 0.05), 0.5f, 1.0f + static_cast<float>(i % 3));
        source.Play();
        source.SetVolume(0.25f);
        Tick();
        if (i % 2 == 0)
            Engine::Destroy(source.GetSceneObject());
    }
    // Has to come before join, or the audio thread would never leave its loop.
    done = true;
    audio.join();
    SUCCEED();
}

TEST(MixerRuns, ARuntimeShutdownFreesTheVoicesAndOldHandlesStayStale) {
    Mixer::VoiceId old;
    {
        TestSupport::HeadlessWorld run;
        old = Mixer::Get().AcquireVoice();
        Mixer::Get().Configure(old, {Constant(0.5f, 1.0), 1.0f, 1.0f, true, false});
        Mixer::Get().Play(old);
        Mixer::Get().AddListener();
        // Proves the voice really played, so that the zero counts after shutdown mean something.
        ASSERT_TRUE(Mixer::Get().IsPlaying(old));
    }
    EXPECT_EQ(Mixer::Get().PlayingCount(), 0u);
    EXPECT_EQ(Mixer::Get().ListenerCount(), 0);
    TestSupport::HeadlessWorld next;
    // Whichever voice now holds the old handle's slot must not answer to it.
    std::vector<Mixer::VoiceId> fresh;
    // Holds on to each voice it acquires until one lands on the old index, so two handles with the
    // same index but from different runs exist side by side.
    while (fresh.empty() || fresh.back().index != old.index)
        fresh.push_back(Mixer::Get().AcquireVoice());
    Mixer::Get().Configure(fresh.back(), {Constant(0.5f, 1.0), 1.0f, 1.0f, true, false});
    // The fresh voice has a clip but was never started, so if it plays, the old handle must have
    // reached it.
    Mixer::Get().Play(old);
    EXPECT_FALSE(Mixer::Get().IsPlaying(fresh.back()))
        << "a handle from the last run reached this run's voice";
    for (Mixer::VoiceId voice : fresh)
        Mixer::Get().ReleaseVoice(voice);
}

} // namespace
