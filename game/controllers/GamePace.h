#pragma once

#include "engine/runtime/Event.h"

namespace Velora::Tidewatch {

/// Fast-forward: the pace of the whole game, set through the engine's time scale, which the countdowns,
/// obstacles, boat and tweens all read. Physics keeps its fixed step, so a fast run takes more steps a
/// frame, not bigger ones, and ends as a run at normal pace would.
class GamePace {
public:
    /// The time scale of fast-forward.
    static constexpr float FAST_TIME_SCALE = 2.0f;

    static bool IsFast();
    /// Fast-forward on or off. While an ad holds time still the scale is left to the ad, which puts
    /// back the one it found.
    static void SetFast(bool fast);

    /// Raised with the new pace whenever it changes.
    static Engine::Event<bool> OnChanged;
};

} // namespace Velora::Tidewatch
