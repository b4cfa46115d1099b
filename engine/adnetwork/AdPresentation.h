#pragma once

#include "engine/adnetwork/Reward.h"

#include <functional>
#include <string>

namespace Engine {

/// One rewarded video to present full screen (on the desktop, a panel with a countdown and a close
/// button).
struct AdPresentation {
    /// How the player left the video.
    struct Outcome {
        bool rewardEarned = false;
        bool clicked = false;
    };
    /// Reports the outcome; callable once from any thread (later calls are ignored).
    using Finish = std::function<void(Outcome)>;
    /// Presents the video. Called inside RewardedAd::Show, on its caller's thread; calls finish when the
    /// player leaves the video.
    using Presenter = std::function<void(const AdPresentation&, Finish)>;

    /// The ad unit the video was loaded for.
    std::string adUnitId;
    /// The response the video came with.
    std::string responseId;
    /// What watching the video grants.
    Reward reward;
    /// How long the video runs.
    double durationSeconds = 0.0;
};

} // namespace Engine
