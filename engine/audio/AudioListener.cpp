/*
 * Ties the mixer's count of listeners to when this component is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Mixer.h"

namespace Engine {

void AudioListener::OnEnable() {
    Mixer::Get().AddListener();
}

void AudioListener::OnDisable() {
    Mixer::Get().RemoveListener();
}

} // namespace Engine
