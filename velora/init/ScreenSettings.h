#pragma once

#include "engine/platform/RefreshRate.h"

#include <cstdint>

namespace Velora {

/// The authored frame rate and screen sleep of the game, applied when the initialiser is created.
struct ScreenSettings {
    /// The frame rates a project may ask for.
    enum class AllowedFrameRates : int32_t { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    /// Follow the display's refresh rate instead of defaultFrameRate.
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    /// Authored for a battery-saving mode; nothing reads it at run time.
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    /// Seconds before the screen dims; -1 keeps it on.
    int32_t sleepTimeout = -1;

    /// Sets the screen's sleep timeout and the target frame rate on the live runtime's platform.
    void Initialise() const;

    /// The frame rate these settings ask of a display with this refresh rate.
    int32_t FrameRateFor(Engine::RefreshRate refreshRate) const;
    /// A refresh rate taken to the nearest whole number of frames, a half going to the even neighbour;
    /// 0 when the display does not say.
    static int32_t RoundedRate(Engine::RefreshRate refreshRate);
};

} // namespace Velora
