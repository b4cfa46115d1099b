/*
 * Turns a delay into an absolute end time: 0.5 s requested at 12.0 gives 12.5.
 */
#include "velora/audio/AudioMinDelayData.h"

#include "engine/runtime/Time.h"

namespace Velora {

AudioMinDelayData::AudioMinDelayData(int32_t hash, float delayDuration)
    : audioHash(hash), enableTime(Engine::Time::TimeSinceLevelLoad() + delayDuration) {}

} // namespace Velora
