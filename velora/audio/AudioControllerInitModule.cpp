/*
 * Brings audio up in a fixed order: Initialise supplies the tracks and sources, so it has to run
 * before random music is asked for.
 */
#include "velora/audio/AudioControllerInitModule.h"

#include "velora/init/Initialiser.h"

namespace Velora {

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    controller = std::make_unique<AudioController>();
    controller->Initialise(audioSettings.get(), initialiser.GetSceneObject());
    AudioController::CreateAudioListener();
    if (playRandomMusic)
        AudioController::PlayRandomMusic();
}

} // namespace Velora
