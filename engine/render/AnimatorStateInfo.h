#pragma once

#include <cstdint>

namespace Engine {

/// What one layer of an Animator is playing.
struct AnimatorStateInfo {
    /// Hash of the state's name (Animator::StringToHash); 0 when the layer has no state.
    int32_t shortNameHash = 0;
    /// Time in the state, in clip lengths: grows past 1 as a looping clip repeats.
    float normalizedTime = 0.0f;
    /// Clip length in seconds.
    float length = 0.0f;
    bool loop = false;

    bool IsName(int32_t hash) const { return shortNameHash == hash; }
};

} // namespace Engine
