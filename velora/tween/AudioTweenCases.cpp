/*
 * Builds volume tweens by handing the generic property case a getter and a setter for the audio
 * source, along with the caller's timing arguments.
 */
#include "velora/tween/AudioTweenCases.h"

#include "engine/audio/AudioSource.h"
#include "velora/tween/PropertyTweenCase.h"

namespace Velora {

namespace {

// This getter and the setter below take the source as an argument and keep no state, so one pair
// serves every target.
float GetVolume(const Engine::AudioSource& s) {
    return s.Volume();
}
void SetVolume(Engine::AudioSource& s, const float& v) {
    s.SetVolume(v);
}

} // namespace

std::shared_ptr<TweenCase> AudioTweenCases::DOVolume(Engine::AudioSource& target, float resultValue,
                                                     float time, float delay, bool unscaledTime,
                                                     UpdateMethod tweenType) {
    return PropertyTweenCase<Engine::AudioSource, float>::Start(
        target, resultValue, time, delay, unscaledTime, tweenType, GetVolume, SetVolume);
}

} // namespace Velora
