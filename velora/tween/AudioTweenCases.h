#pragma once

#include "velora/tween/UpdateMethod.h"

#include <memory>

namespace Engine {
class AudioSource;
}

namespace Velora {

class TweenCase;

/// Creators of cases on audio sources.
class AudioTweenCases {
public:
    /// The source's volume (a fade in or out).
    static std::shared_ptr<TweenCase> DOVolume(Engine::AudioSource& target, float resultValue, float time,
                                               float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod tweenType = UpdateMethod::Update);
};

} // namespace Velora
