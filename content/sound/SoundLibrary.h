#pragma once

#include "content/sound/SoundKind.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace Velora::Tidewatch::Content {

/// The game's sounds by kind: synthesised on first use and then shared for the rest of the run.
class SoundLibrary {
public:
    /// The shared clip of a kind, synthesised the first time it is asked for. Safe from any thread.
    static std::shared_ptr<const Engine::AudioClip> Get(SoundKind kind);
    /// A newly synthesised clip of a kind, the same samples on every call.
    static std::shared_ptr<const Engine::AudioClip> Synthesise(SoundKind kind);
};

} // namespace Velora::Tidewatch::Content
