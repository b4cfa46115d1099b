/*
 * Feeds argument lists to DesktopOptions::Parse and checks the three advert fields it fills in.
 * One parameterised body runs every row of the table at the end, where the arguments stand beside
 * the source, fill rate and latency they should give. Without arguments the source is Network and
 * both numbers stay unset.
 */
#include "apps/desktop/DesktopOptions.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Velora::Tidewatch::Content::RewardedAdsSource;

struct AdsCase {
    std::vector<std::string_view> args;
    RewardedAdsSource ads;
    // Empty means the option was not given, which is not the same as zero: "--ad-fill 0" must
    // arrive as 0.0f.
    std::optional<float> fill;
    std::optional<double> latency;
};

void PrintTo(const AdsCase& c, std::ostream* out) {
    std::string line;
    for (std::string_view arg : c.args)
        line += std::string(arg) + " ";
    TestSupport::PrintFields(*out, "args", line);
}

class DesktopAdsOptions : public ::testing::TestWithParam<AdsCase> {};

TEST_P(DesktopAdsOptions, ReachTheirFields) {
    DesktopOptions options;
    std::string error;
    // Stops here on failure, since the fields below say nothing about a refused command line.
    ASSERT_TRUE(DesktopOptions::Parse(GetParam().args, options, error)) << error;
    EXPECT_EQ(options.ads, GetParam().ads);
    EXPECT_EQ(options.adFill, GetParam().fill);
    EXPECT_EQ(options.adLatency, GetParam().latency);
}

// Fractions such as 0.25 and 2.5 are exact in binary, so the plain equality checks need no
// tolerance.
INSTANTIATE_TEST_SUITE_P(
    Values, DesktopAdsOptions,
    ::testing::Values(AdsCase{{}, RewardedAdsSource::Network, std::nullopt, std::nullopt},
                      AdsCase{{"--ads", "dummy"}, RewardedAdsSource::Dummy, std::nullopt, std::nullopt},
                      AdsCase{{"--ads", "off"}, RewardedAdsSource::Off, std::nullopt, std::nullopt},
                      AdsCase{{"--ads", "network", "--ad-fill", "0", "--ad-latency", "2.5"},
                              RewardedAdsSource::Network,
                              0.0f,
                              2.5},
                      AdsCase{{"--ad-fill", "1", "--ad-latency", "0"}, RewardedAdsSource::Network, 1.0f, 0.0},
                      AdsCase{{"--ad-fill", "0.25"}, RewardedAdsSource::Network, 0.25f, std::nullopt}));

} // namespace
