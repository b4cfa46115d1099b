#pragma once

#include "engine/adnetwork/AdPresentation.h"

namespace Velora::Tidewatch::Content {

/// Puts the stand-in ad network's rewarded videos on screen as an AdVideoPanel, for runs with a window.
/// Without it (headless runs) a video ends by itself as the network's simulation says.
class AdVideoPresenter {
public:
    /// Presents every video shown from now on until the runtime shuts down (the network then forgets
    /// its presenter). Call it on a live runtime.
    static void Install();
    /// Shows one video in the live runtime's persistent scene; without a runtime the video ends at once
    /// without the reward.
    static void Present(const Engine::AdPresentation& presentation, Engine::AdPresentation::Finish finish);
};

} // namespace Velora::Tidewatch::Content
