#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Velora {

using AudioClipRef = std::shared_ptr<const Engine::AudioClip>;

/// The music tracks; every track is a candidate for random music.
struct Music {
    AudioClipRef gameMusic;

    /// The tracks in declaration order.
    std::vector<AudioClipRef> Tracks() const { return {gameMusic}; }
};

/// The named sound slots of the game.
struct Sounds {
    AudioClipRef buttonSound;
    AudioClipRef saved;
    AudioClipRef complete;
    AudioClipRef failed;
    AudioClipRef drown;
    AudioClipRef coin;
    /// The boat hitting something and sinking.
    AudioClipRef crash;
};

/// The authored music and sound sets.
struct AudioSettings {
    Velora::Music music;
    Velora::Sounds sounds;
};

} // namespace Velora
