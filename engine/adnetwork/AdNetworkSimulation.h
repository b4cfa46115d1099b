#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// How the stand-in for the ad network behaves: how long it takes, how often it has an ad, and how a
/// shown ad ends when no presenter is set. The same settings and seed give the same answers in the same
/// order of calls; zero latencies answer on the network's thread at once.
struct AdNetworkSimulation {
    /// How a video shown without a presenter ends.
    enum class ShowOutcome { Earned, ClosedWithoutReward, FailedToShow };

    /// Seeds the fill decisions.
    std::uint32_t seed = 1;
    /// Chance, 0 to 1, that a load returns an ad.
    float fillRate = 1.0f;
    /// Real seconds until initialisation completes.
    double initializeSeconds = 0.05;
    /// Real seconds until a load answers.
    double loadSeconds = 0.25;
    /// Real seconds a video lasts when no presenter is set.
    double showSeconds = 0.5;
    /// How a video shown without a presenter ends.
    ShowOutcome showOutcome = ShowOutcome::Earned;
    /// What a watched video grants.
    std::string rewardType = "Reward";
    double rewardAmount = 1.0;
};

} // namespace Engine
