/*
 * Checks when an audio source plays, ends, pauses and rewinds, by stepping frames rather than
 * looking at mixed samples. The fixture's tests make a source, call Play, tick a number of frames
 * and then read IsPlaying and GetTime. At 60 frames a second a half-second clip at pitch 1 lasts
 * 30 ticks, and the tick counts below build on that. The last test creates its own runtime,
 * because it reads the shared mixer after that runtime is gone.
 */
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/PrintFields.h"

#include <string>

namespace {

using TestSupport::Constant;

// How long a 0.5 s clip keeps playing, in frames of 1/60 s, after Play.
struct EndCase {
    std::string name;
    float pitch;
    // Clip length divided by pitch, times 60: at pitch 2 that is 0.5 / 2 × 60 = 15. The source
    // still plays after 14 ticks and has stopped after the 15th.
    int framesPlaying;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "pitch", c.pitch, "framesPlaying", c.framesPlaying);
}

class ClipEnd : public TestSupport::AudioFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEnd, OneShotStopsWhenItsClipHasRunOut) {
    auto& source = Source(Constant(0.1f, 0.5), 1.0f, GetParam().pitch);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Tick(GetParam().framesPlaying - 1);
    EXPECT_TRUE(source.IsPlaying());
    Tick();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipEnd,
                         ::testing::Values(EndCase{"NormalPitchHalfASecond", 1.0f, 30},
                                           EndCase{"DoublePitchAQuarter", 2.0f, 15},
                                           EndCase{"HalfPitchASecond", 0.5f, 60}),
                         [](const auto& info) { return info.param.name; });

class SourceTiming : public TestSupport::AudioFixture {};

// Play comes after the second tick, so that frame adds nothing to the playhead: 29 more ticks
// leave the clip running and the 30th ends it.
TEST_F(SourceTiming, PlayStartedMidFrameCountsFromTheNextFrame) {
    Tick();
    auto& source = Source(Constant(0.1f, 0.5));
    Tick();
    source.Play(); // after the frame's updates
    Tick(29);
    EXPECT_TRUE(source.IsPlaying());
    Tick();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceTiming, LoopKeepsPlayingAndWraps) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.SetLoop(true);
    source.Play();
    // 45 frames are 0.75 s; taking off one 0.5 s round leaves the playhead at 0.25 s.
    Tick(45);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.25f, 1e-4f);
}

TEST_F(SourceTiming, TimeScaleZeroDoesNotHoldSoundBack) {
    Engine::Time::SetTimeScale(0.0f);
    auto& source = Source(Constant(0.1f, 0.5));
    source.Play();
    // At time scale 0 these frames add no scaled time, so the clip can only end if the playhead
    // follows unscaled time.
    Tick(30);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceTiming, PauseHoldsThePlayhead) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.Play();
    Tick(15);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // 60 ticks are twice the clip's length, so a playhead that kept moving would have ended and
    // gone back to 0.
    Tick(60);
    EXPECT_NEAR(source.GetTime(), 0.25f, 1e-4f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Tick(15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceTiming, PlayAgainRestartsAndStopRewinds) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.Play();
    Tick(20);
    source.Play();
    // Without a restart this would be frame 40 of a 30-frame clip; with one it is frame 20.
    Tick(20);
    EXPECT_TRUE(source.IsPlaying()) << "the second Play started from the beginning";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetTime(), 0.0f);
}

TEST_F(SourceTiming, ChangingTheClipStops) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.Play();
    source.SetClip(Constant(0.2f, 0.5));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceTiming, DeactivationStopsAndPlayOnAwakeStartsAgain) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.SetPlayOnAwake(true);
    source.Play();
    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // There is no second call to Play, so the restart has to come from the play-on-awake flag.
    source.GetSceneObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SourceTiming, DisabledSourceDoesNotPlay) {
    auto& source = Source(Constant(0.1f, 0.5));
    source.SetEnabled(false);
    Engine::LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count("Can not play a disabled audio source", Engine::LogLevel::Warning), 1u);
}

TEST_F(SourceTiming, SourceWithoutClipIsSilentAndNotPlaying) {
    auto& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    Tick();
    EXPECT_EQ(source.GetTime(), 0.0f);
}

TEST_F(SourceTiming, SettingsAreClamped) {
    auto& source = Source(Constant(0.1f, 0.5), 4.0f, -2.0f);
    source.SetSpatialBlend(7.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
    EXPECT_EQ(source.SpatialBlend(), 1.0f);
}

TEST(MixerLifetime, VoicesAreDroppedWhenTheRuntimeEnds) {
    {
        Engine::HeadlessPlatform platform;
        Engine::Runtime runtime(platform);
        runtime.Scenes().AddToBuild({"Test", {}, 0});
        runtime.Scenes().OpenFirstScene();
        auto& source =
            runtime.Scenes().ActiveScene().CreateObject("Source").AddComponent<Engine::AudioSource>();
        source.SetClip(TestSupport::Constant(0.1f, 1.0));
        source.Play();
        runtime.Scenes().ActiveScene().CreateObject("Ears").AddComponent<Engine::AudioListener>();
        EXPECT_EQ(Engine::Mixer::Get().PlayingCount(), 1u);
        EXPECT_EQ(Engine::Mixer::Get().ListenerCount(), 1);
    }
    // The mixer outlives the block, so the voice and the listener must have been dropped when the
    // runtime was destroyed.
    EXPECT_EQ(Engine::Mixer::Get().PlayingCount(), 0u);
    EXPECT_EQ(Engine::Mixer::Get().ListenerCount(), 0);
}

} // namespace
