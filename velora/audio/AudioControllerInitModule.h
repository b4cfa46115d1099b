/*
 * Keeps the authored audio settings until start-up and then owns the controller made from them.
 */
#pragma once

#include "velora/audio/AudioController.h"
#include "velora/init/InitModule.h"

#include <memory>

namespace Velora {

/// Start-up module that builds the audio controller on the initialiser's object.
class AudioControllerInitModule : public InitModule {
public:
    explicit AudioControllerInitModule(std::shared_ptr<const AudioSettings> audioSettings,
                                       bool playRandomMusic = true)
        : InitModule("Audio Controller"), audioSettings(std::move(audioSettings)),
          playRandomMusic(playRandomMusic) {}

    void CreateComponent(Initialiser& initialiser) override;

private:
    std::shared_ptr<const AudioSettings> audioSettings;
    bool playRandomMusic;
    // The only owner: when the module goes, the controller's destructor unregisters it, and the
    // static play calls find nothing to play through.
    std::unique_ptr<AudioController> controller;
};

} // namespace Velora
