#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::HeadlessPlatform;
using Engine::LogLevel;

TEST(PlatformOpenURL, AcceptedAddressGoesToTheBrowserAsIs) {
    HeadlessPlatform platform;
    Engine::LogCapture log;
    EXPECT_TRUE(platform.OpenURL("https://example.com/terms"));
    EXPECT_TRUE(platform.OpenURL("http://x"));
    EXPECT_EQ(platform.OpenedAddresses(),
              (std::vector<std::string>{"https://example.com/terms", "http://x"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(PlatformOpenURL, RefusedAddressIsLoggedSafelyAndNeverReachesTheBrowser) {
    HeadlessPlatform platform;
    Engine::LogCapture log;
    EXPECT_FALSE(platform.OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(platform.OpenURL("http://x\n[Platform]: forged line"));
    EXPECT_FALSE(platform.OpenURL(""));
    EXPECT_TRUE(platform.OpenedAddresses().empty());
    ASSERT_EQ(log.Count("[Platform]: Refused to open the web address", LogLevel::Error), 3u);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.text.find('\n'), std::string::npos) << entry.text;
}

TEST(PlatformOpenURL, MissingBrowserIsAFailure) {
    HeadlessPlatform platform;
    platform.SetBrowserAvailable(false);
    Engine::LogCapture log;
    EXPECT_FALSE(platform.OpenURL("https://example.com"));
    EXPECT_EQ(log.Count("[Platform]: Could not open the web address", LogLevel::Error), 1u);
    EXPECT_TRUE(platform.OpenedAddresses().empty());
}

TEST(PlatformVibrate, CallsAreRecordedAndEmptyPulsesSkipped) {
    HeadlessPlatform platform;
    platform.Vibrate(15);
    platform.Vibrate(0);
    platform.Vibrate(-3);
    platform.Vibrate(2);
    EXPECT_EQ(platform.Vibrations(), (std::vector<int64_t>{15, 2}));
    EXPECT_EQ(platform.VibrationCount(), 2u);
}

TEST(PlatformVibrate, ALongRunKeepsACountAndOnlyTheLastPulses) {
    HeadlessPlatform platform;
    const int64_t pulses = 10000;
    for (int64_t i = 1; i <= pulses; ++i)
        platform.Vibrate(i);
    EXPECT_EQ(platform.VibrationCount(), static_cast<uint64_t>(pulses));
    ASSERT_EQ(platform.Vibrations().size(), HeadlessPlatform::RECENT_VIBRATIONS);
    EXPECT_EQ(platform.Vibrations().front(),
              pulses - static_cast<int64_t>(HeadlessPlatform::RECENT_VIBRATIONS) + 1);
    EXPECT_EQ(platform.Vibrations().back(), pulses);
}

TEST(PlatformVibrate, ReachableThroughTheRuntime) {
    HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    runtime.GetPlatform().Vibrate(15);
    EXPECT_EQ(platform.Vibrations(), (std::vector<int64_t>{15}));
}

struct OrientationCase {
    std::string name;
    glm::ivec2 screen;
    Engine::ScreenOrientation expected;
};

void PrintTo(const OrientationCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "screen", c.screen, "expected", c.expected);
}

class PlatformOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(PlatformOrientation, FollowsTheScreenUnlessSet) {
    HeadlessPlatform platform;
    platform.SetScreenSize(GetParam().screen);
    EXPECT_EQ(platform.Orientation(), GetParam().expected);
    platform.SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(platform.Orientation(), Engine::ScreenOrientation::LandscapeRight);
    platform.SetOrientation(std::nullopt);
    EXPECT_EQ(platform.Orientation(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformOrientation,
    ::testing::Values(OrientationCase{"Tall", {1080, 1920}, Engine::ScreenOrientation::Portrait},
                      OrientationCase{"Square", {800, 800}, Engine::ScreenOrientation::Portrait},
                      OrientationCase{"Wide", {1920, 1080}, Engine::ScreenOrientation::LandscapeLeft}),
    [](const auto& info) { return info.param.name; });

TEST(PlatformSafeArea, WholeScreenUntilSet) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.SafeArea(), (Engine::PixelRect{0, 0, 1080, 1920}));
    platform.SetScreenSize({720, 1280});
    EXPECT_EQ(platform.SafeArea(), (Engine::PixelRect{0, 0, 720, 1280}));
    platform.SetSafeArea(Engine::PixelRect{0, 100, 720, 1100});
    EXPECT_EQ(platform.SafeArea(), (Engine::PixelRect{0, 100, 720, 1100}));
    platform.SetSafeArea(std::nullopt);
    EXPECT_EQ(platform.SafeArea(), (Engine::PixelRect{0, 0, 720, 1280}));
}

TEST(PlatformDisplaySettings, RefreshRateSleepAndFrameRate) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.GetRefreshRate().Value(), 60.0);
    platform.SetRefreshRate({120000, 1001});
    EXPECT_NEAR(platform.GetRefreshRate().Value(), 119.88, 1e-2);
    platform.SetRefreshRate({60, 0});
    EXPECT_FALSE(platform.GetRefreshRate().IsKnown());
    EXPECT_EQ(platform.GetRefreshRate().Value(), 0.0);

    EXPECT_EQ(platform.TargetFrameRate(), -1);
    EXPECT_EQ(platform.SleepTimeout(), Engine::Platform::SLEEP_SYSTEM_SETTING);
    platform.SetTargetFrameRate(60);
    platform.SetSleepTimeout(Engine::Platform::SLEEP_NEVER);
    EXPECT_EQ(platform.TargetFrameRate(), 60);
    EXPECT_EQ(platform.SleepTimeout(), Engine::Platform::SLEEP_NEVER);
}

TEST(PlatformDisplaySettings, PhoneFlagIsSettable) {
    HeadlessPlatform platform;
    EXPECT_FALSE(platform.IsPhonePlatform());
    platform.SetIsPhonePlatform(true);
    EXPECT_TRUE(platform.IsPhonePlatform());
}

} // namespace
