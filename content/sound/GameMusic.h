#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Velora::Tidewatch::Content {

/// Synthesises the calm music loop: four bars that join their own start without a seam.
class GameMusic {
public:
    /// The loop's peak; every effect stays below it.
    static constexpr float PEAK = 0.42f;
    /// Tempo in beats per minute, and beats in one turn of the loop.
    static constexpr int TEMPO = 90;
    static constexpr int BEATS = 16;

    /// A new clip of one turn of the loop.
    static std::shared_ptr<const Engine::AudioClip> Synthesise();
};

} // namespace Velora::Tidewatch::Content
