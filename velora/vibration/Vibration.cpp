/*
 * Turns an intensity into milliseconds and hands them to the platform, dropping the request off
 * phones or when vibration is disabled.
 */
#include "velora/vibration/Vibration.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "velora/audio/AudioController.h"

namespace Velora {

void Vibration::Vibrate(VibrationIntensity intensity) {
    Vibrate(IntencityToMs(intensity));
}

void Vibration::Vibrate(int64_t milliseconds) {
    // The phone check runs first, so without a current runtime this returns before Get() below.
    if (!IsOnMobile() || !AudioController::IsVibrationEnabled())
        return;
    Engine::Runtime::Get().GetPlatform().Vibrate(milliseconds);
}

int64_t Vibration::IntencityToMs(VibrationIntensity intensity) {
    switch (intensity) {
    case VibrationIntensity::Light:
        return LIGHT_INTENSITY_DURATION;
    case VibrationIntensity::Medium:
        return MEDIUM_INTENSITY_DURATION;
    // Hard lands here, as does any value outside the enum.
    default:
        return HARD_INTENSITY_DURATION;
    }
}

bool Vibration::IsOnMobile() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr && Engine::Runtime::Get().GetPlatform().IsPhonePlatform();
}

} // namespace Velora
