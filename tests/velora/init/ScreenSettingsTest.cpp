/*
 * Checks how the screen settings choose a frame rate and how that choice reaches the platform. The
 * first part calls FrameRateFor directly with a display's refresh rate, given as a numerator over
 * a denominator. The second opens a StartUpWorld and reads back what the initialiser set on the
 * platform. Both run through tables of cases, so another display needs only another row.
 */
#include "velora/init/ScreenSettings.h"
#include "engine/platform/Platform.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/init/StartUpWorld.h"
#include "velora/init/Initialiser.h"
#include "velora/init/ProjectInitSettings.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace StartUpTesting {
namespace {

using Velora::ScreenSettings;
using Rate = Velora::ScreenSettings::AllowedFrameRates;

TEST(ScreenSettings, DefaultToSixtyFramesAndAScreenThatNeverSleeps) {
    const ScreenSettings settings;
    EXPECT_FALSE(settings.setFrameRateAutomatically);
    EXPECT_EQ(settings.defaultFrameRate, Rate::Rate60);
    EXPECT_EQ(settings.batterySaveFrameRate, Rate::Rate30);
    EXPECT_EQ(settings.sleepTimeout, -1);
    // The value of an enumerator is the rate itself, so a plain cast gives the frames per second.
    EXPECT_EQ(static_cast<int>(Rate::Rate30), 30);
    EXPECT_EQ(static_cast<int>(Rate::Rate60), 60);
    EXPECT_EQ(static_cast<int>(Rate::Rate90), 90);
    EXPECT_EQ(static_cast<int>(Rate::Rate120), 120);
}

struct FrameRateCase {
    const char* name;
    bool automatic;
    Rate defaultRate;
    Engine::RefreshRate display;
    int32_t expected;
};

// Writes the refresh rate as its two parts, so that a failing ratio can be read off directly.
void PrintTo(const FrameRateCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "automatic", c.automatic, "defaultRate", c.defaultRate,
                             "display.numerator", c.display.numerator, "display.denominator",
                             c.display.denominator, "expected", c.expected);
}

class FrameRates : public ::testing::TestWithParam<FrameRateCase> {};

// A display says nothing when either part of its ratio is zero; the default rate is then used even
// in automatic mode.
TEST_P(FrameRates, FollowTheDisplayOnlyWhenAskedAndWhenItSays) {
    const FrameRateCase& c = GetParam();
    ScreenSettings settings;
    settings.setFrameRateAutomatically = c.automatic;
    settings.defaultFrameRate = c.defaultRate;
    EXPECT_EQ(settings.FrameRateFor(c.display), c.expected);
}

// Over a denominator of 1 this is 4294967295, too large for int32_t. The result has to stop at
// 2147483647 instead of turning negative.
constexpr uint32_t LARGEST_RATIO = std::numeric_limits<uint32_t>::max();

// Rates go to the nearest whole number, and an exact half goes to the even one: 119/2 = 59.5 gives
// 60, 121/2 = 60.5 also gives 60, and 123/2 = 61.5 gives 62. 1211/20 = 60.55 is past the half and
// gives 61, and 60000/1001, about 59.94, gives 60.
INSTANTIATE_TEST_SUITE_P(
    Displays, FrameRates,
    ::testing::Values(
        FrameRateCase{"ManualIgnoresA120HzDisplay", false, Rate::Rate60, {120, 1}, 60},
        FrameRateCase{"ManualAtThirty", false, Rate::Rate30, {60, 1}, 30},
        FrameRateCase{"AutomaticOnA120HzDisplay", true, Rate::Rate60, {120, 1}, 120},
        FrameRateCase{"AutomaticOnA90HzDisplay", true, Rate::Rate30, {90, 1}, 90},
        FrameRateCase{"NtscSixtyRoundsUp", true, Rate::Rate30, {60000, 1001}, 60},
        FrameRateCase{"NtscThirtyRoundsUp", true, Rate::Rate60, {30000, 1001}, 30},
        FrameRateCase{"HalfBelowEvenGoesUp", true, Rate::Rate30, {119, 2}, 60},
        FrameRateCase{"HalfAboveEvenGoesDown", true, Rate::Rate30, {121, 2}, 60},
        FrameRateCase{"HalfBelowOddGoesUpToEven", true, Rate::Rate30, {123, 2}, 62},
        FrameRateCase{"JustOverAHalfGoesUp", true, Rate::Rate30, {1211, 20}, 61},
        FrameRateCase{"UnknownDisplayKeepsTheDefault", true, Rate::Rate90, {0, 0}, 90},
        FrameRateCase{"ZeroDenominatorKeepsTheDefault", true, Rate::Rate60, {60, 0}, 60},
        FrameRateCase{"ZeroNumeratorKeepsTheDefault", true, Rate::Rate60, {0, 1}, 60},
        FrameRateCase{
            "HugeRateIsCapped", true, Rate::Rate60, {LARGEST_RATIO, 1}, std::numeric_limits<int32_t>::max()}),
    [](const ::testing::TestParamInfo<FrameRateCase>& info) { return std::string(info.param.name); });

struct AppliedCase {
    const char* name;
    bool automatic;
    Engine::RefreshRate display;
    int32_t sleepTimeout;
    int expectedFrameRate;
};

void PrintTo(const AppliedCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "automatic", c.automatic, "display.numerator",
                             c.display.numerator, "display.denominator", c.display.denominator,
                             "sleepTimeout", c.sleepTimeout, "expectedFrameRate", c.expectedFrameRate);
}

class AppliedScreenSettings : public ::testing::TestWithParam<AppliedCase> {};

TEST_P(AppliedScreenSettings, AreSetOnThePlatformWhenTheInitialiserIsCreated) {
    const AppliedCase& c = GetParam();
    StartUpWorld::Options options;
    options.settings = std::make_shared<Velora::ProjectInitSettings>();
    options.screen.setFrameRateAutomatically = c.automatic;
    options.screen.sleepTimeout = c.sleepTimeout;
    StartUpWorld world(options);
    // Set between building the world and opening it, because the refresh rate is read when the
    // initialiser is created in Open.
    world.platform.SetRefreshRate(c.display);
    world.Open();
    EXPECT_EQ(world.platform.TargetFrameRate(), c.expectedFrameRate);
    EXPECT_EQ(world.platform.SleepTimeout(), c.sleepTimeout);
}

// The default case shows a 120 Hz display being ignored in favour of 60. The sleep timeout has to
// arrive unchanged, be it 30, -1 or the platform's own constant.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AppliedScreenSettings,
    ::testing::Values(AppliedCase{"ByDefault", false, {120, 1}, -1, 60},
                      AppliedCase{"FromA120HzDisplay", true, {120, 1}, -1, 120},
                      AppliedCase{"FromA59Point94HzDisplay", true, {60000, 1001}, 30, 60},
                      AppliedCase{
                          "SystemSleepSetting", false, {60, 1}, Engine::Platform::SLEEP_SYSTEM_SETTING, 60}),
    [](const ::testing::TestParamInfo<AppliedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace StartUpTesting
