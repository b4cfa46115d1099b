/*
 * Applies the sleep timeout and target frame rate to the platform, taking the rate from the
 * display or from the authored default.
 */
#include "velora/init/ScreenSettings.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"

#include <limits>

namespace Velora {

void ScreenSettings::Initialise() const {
    Engine::Platform& platform = Engine::Runtime::Get().GetPlatform();
    platform.SetSleepTimeout(sleepTimeout);
    platform.SetTargetFrameRate(FrameRateFor(platform.GetRefreshRate()));
}

int32_t ScreenSettings::FrameRateFor(Engine::RefreshRate refreshRate) const {
    // An unknown refresh rate falls through to the authored default, so RoundedRate's 0 is never
    // returned from here.
    if (setFrameRateAutomatically && refreshRate.IsKnown())
        return RoundedRate(refreshRate);
    return static_cast<int32_t>(defaultFrameRate);
}

int32_t ScreenSettings::RoundedRate(Engine::RefreshRate refreshRate) {
    if (!refreshRate.IsKnown())
        return 0;
    // Whole-number arithmetic, so a ratio that is exactly a half (119/2) is seen as one.
    const uint64_t numerator = refreshRate.numerator;
    const uint64_t denominator = refreshRate.denominator;
    uint64_t rate = numerator / denominator;
    const uint64_t twiceRemainder = 2 * (numerator % denominator);
    // Comparing twice the remainder with the denominator avoids fractions. 60000/1001 gives 59
    // remainder 941, and 1882 exceeds 1001, so 60. 119/2 ties on odd 59 and becomes 60; 121/2 ties
    // on even 60 and stays.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && rate % 2 == 1))
        rate++;
    constexpr auto LARGEST = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(rate < LARGEST ? rate : LARGEST);
}

} // namespace Velora
