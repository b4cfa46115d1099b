#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Velora::Tidewatch::Content {

/// Synthesises the short game sounds; each call makes a new clip.
class SoundEffects {
public:
    /// The loudest any effect peaks at: below the music's peaks, so no effect stands above the music.
    static constexpr float LOUDEST_PEAK = 0.38f;

    static std::shared_ptr<const Engine::AudioClip> ButtonClick();
    static std::shared_ptr<const Engine::AudioClip> Coin();
    static std::shared_ptr<const Engine::AudioClip> Saved();
    static std::shared_ptr<const Engine::AudioClip> Drown();
    static std::shared_ptr<const Engine::AudioClip> Complete();
    static std::shared_ptr<const Engine::AudioClip> Failed();
    static std::shared_ptr<const Engine::AudioClip> Crash();
};

} // namespace Velora::Tidewatch::Content
