#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/ScreenBatch.h"

#include "engine/runtime/Log.h"
#include "tests/support/OffscreenEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace {

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = {90, 160};
        settings.vsync = false;
        ASSERT_TRUE(platform.Open(settings));
        platform.PumpEvents(); // whatever the driver queued on opening
        std::vector<Engine::PointerEvent> pointers;
        platform.PollPointerEvents(pointers);
        std::vector<Engine::SdlKeyEvent> keys;
        platform.PollKeyEvents(keys);
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    static SDL_Event Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }

    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    Engine::SdlPlatform platform;
};

TEST_F(SdlPlatformTest, ReportsTheDrawableSizeAndAWholeScreenSafeArea) {
    EXPECT_EQ(platform.ScreenSize(), glm::ivec2(90, 160));
    EXPECT_EQ(platform.SafeArea(), (Engine::PixelRect{0, 0, 90, 160}));
}

TEST_F(SdlPlatformTest, ReportsTheDisplaysOwnRefreshRateAndNoneWhenItDoesNotSay) {
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(platform.Window()), 0), &mode), 0);
    const Engine::RefreshRate rate = platform.GetRefreshRate();
    if (mode.refresh_rate > 0) {
        EXPECT_EQ(rate.numerator, static_cast<uint32_t>(mode.refresh_rate));
        EXPECT_EQ(rate.denominator, 1u);
    } else {
        // The offscreen driver's display says nothing: a made-up 60 Hz would override the game's default.
        EXPECT_FALSE(rate.IsKnown()) << rate.numerator << "/" << rate.denominator;
    }
}

TEST_F(SdlPlatformTest, PumpedMouseEventsBecomePointerEventsOnce) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 0;
    Push(down);
    SDL_Event synthesized = down;
    synthesized.button.which = SDL_TOUCH_MOUSEID;
    Push(synthesized);
    platform.PumpEvents();
    std::vector<Engine::PointerEvent> events;
    platform.PollPointerEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Engine::PointerEvent::Type::Down);
    EXPECT_EQ(events[0].position, glm::vec2(10.0f, 159.0f));
    events.clear();
    platform.PollPointerEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST_F(SdlPlatformTest, InjectedPointerEventsArriveInOrderAfterPumpedOnes) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 0;
    Push(down);
    platform.PumpEvents();
    platform.InjectPointerEvent({Engine::PointerEvent::Type::Move, {20.0f, 30.0f}});
    platform.InjectPointerEvent({Engine::PointerEvent::Type::Up, {21.0f, 31.0f}});
    std::vector<Engine::PointerEvent> events;
    platform.PollPointerEvents(events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Engine::PointerEvent::Type::Down);
    EXPECT_EQ(events[1].position, glm::vec2(20.0f, 30.0f));
    EXPECT_EQ(events[2].type, Engine::PointerEvent::Type::Up);
    events.clear();
    platform.PollPointerEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST_F(SdlPlatformTest, KeyQueueKeepsTheMostRecentKeys) {
    const size_t pushed = Engine::SdlPlatform::KEY_QUEUE_LIMIT + 10;
    for (size_t i = 0; i < pushed; ++i)
        Push(Key(static_cast<SDL_Keycode>(SDLK_a + static_cast<int>(i % 26)),
                 i % 2 == 0 ? SDL_KEYDOWN : SDL_KEYUP));
    platform.PumpEvents();
    std::vector<Engine::SdlKeyEvent> keys;
    platform.PollKeyEvents(keys);
    ASSERT_EQ(keys.size(), Engine::SdlPlatform::KEY_QUEUE_LIMIT);
    EXPECT_EQ(keys.back().key, SDLK_a + static_cast<int>((pushed - 1) % 26));
    EXPECT_FALSE(keys.back().down);
    EXPECT_EQ(keys.front().key, SDLK_a + 10);
}

TEST_F(SdlPlatformTest, QuitEventIsRemembered) {
    EXPECT_FALSE(platform.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    platform.PumpEvents();
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(SdlPlatformTest, FocusChangesAreReportedOnlyWhenTheyChange) {
    std::vector<bool> reported;
    platform.SetFocusCallback([&reported](bool focus) { reported.push_back(focus); });
    for (Uint8 e : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED,
                    SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST})
        Push(WindowEvent(e));
    platform.PumpEvents();
    ASSERT_GE(reported.size(), 2u);
    EXPECT_FALSE(reported.back());
    for (size_t i = 1; i < reported.size(); ++i)
        EXPECT_NE(reported[i], reported[i - 1]);
}

TEST_F(SdlPlatformTest, FrameClockFollowsTheFramesExactly) {
    platform.SetUseFrameClock(true);
    const double start = platform.RealtimeSinceStartup();
    for (int i = 0; i < 60; ++i)
        platform.BeginFrame(0.25f);
    EXPECT_DOUBLE_EQ(platform.RealtimeSinceStartup() - start, 15.0);
}

TEST_F(SdlPlatformTest, DataFolderIsThePerUserOneUnlessOverridden) {
    const std::string perUser = platform.PersistentDataPath();
    EXPECT_EQ(perUser, std::string(std::getenv("XDG_DATA_HOME")) + "/Velora/Tidewatch");
    EXPECT_TRUE(std::filesystem::is_directory(perUser));

    const TestSupport::TemporaryFolder temporary("data");
    const std::string chosen = temporary.Text() + "/nested/saves/";
    platform.SetPersistentDataPath(chosen);
    EXPECT_EQ(platform.PersistentDataPath(), chosen.substr(0, chosen.size() - 1));
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST_F(SdlPlatformTest, DataFolderThatCannotBeMadeIsReportedAndEmpty) {
    const TestSupport::TemporaryFolder temporary("blocked");
    const std::string file = temporary.Text() + "/file";
    std::ofstream(file) << "x";
    platform.SetPersistentDataPath(file + "/inside");
    Engine::LogCapture log;
    EXPECT_EQ(platform.PersistentDataPath(), "");
    EXPECT_TRUE(log.Contains("cannot create data folder"));
}

TEST_F(SdlPlatformTest, VibratingWithoutAControllerDoesNothing) {
    platform.Vibrate(40);
    platform.Vibrate(0);
    platform.Vibrate(-5);
    SUCCEED();
}

TEST_F(SdlPlatformTest, AudioDeviceCallsTheMixFunction) {
    std::atomic<int> calls{0};
    std::atomic<int> channels{0};
    ASSERT_TRUE(platform.OpenAudio([&](float* out, int frames, int ch) {
        channels = ch;
        for (int i = 0; i < frames * ch; ++i)
            out[i] = 0.0f;
        ++calls;
    }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(channels.load(), 2);
    EXPECT_EQ(platform.Audio().SampleRate(), 48000);
    platform.Audio().SetMix(nullptr);
    platform.Audio().Close();
    EXPECT_FALSE(platform.Audio().IsOpen());
}

TEST(SdlAudio, MissingDeviceMeansSilenceAndAWarning) {
    TestSupport::UseOffscreenEnvironment();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::LogCapture log;
    Engine::SdlAudioDevice audio;
    EXPECT_FALSE(audio.Open([](float*, int, int) {}));
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(log.Count("running silently", Engine::LogLevel::Warning), 1u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace

namespace {

TEST(SdlPlatformLifetime, GlObjectsOutlivingThePlatformAreDroppedSafely) {
    TestSupport::UseOffscreenEnvironment();
    auto platform = std::make_unique<Engine::SdlPlatform>();
    Engine::SdlWindowSettings settings;
    settings.size = {32, 32};
    ASSERT_TRUE(platform->Open(settings));
    EXPECT_TRUE(platform->Open(settings)); // a second open keeps the first window
    auto buffer = std::make_unique<Engine::GlBuffer>(GL_ARRAY_BUFFER, GL_STATIC_DRAW);
    const float data[4] = {1, 2, 3, 4};
    buffer->Upload(data, sizeof data);
    auto batch = std::make_unique<Engine::ScreenBatch>();
    ASSERT_TRUE(batch->Init(platform->Dialect(), nullptr));
    platform.reset();
    EXPECT_FALSE(Engine::Gl().IsLoaded());
    buffer.reset();
    batch.reset();
}

} // namespace
