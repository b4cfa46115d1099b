#pragma once

namespace Velora {

/// What the level editor needs from a swimmer: showing a waiting share on its countdown ring.
class IWaitingTimerPreview {
public:
    virtual ~IWaitingTimerPreview() = default;
    /// Fills the countdown ring to the share (0 to 1) without starting the countdown.
    virtual void InitTimerForLevelEditor(float waitingPercentage) = 0;
};

} // namespace Velora
