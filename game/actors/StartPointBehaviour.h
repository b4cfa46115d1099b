#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velora::Tidewatch {

/// The start marker every stroke begins on; it lights up when the run begins.
class StartPointBehaviour : public Engine::Component {
public:
    /// The marker's flat image.
    Engine::Ref<Engine::SpriteRenderer> graphicsSpRenderer;

    /// Plays the idle animation and shows the marker image in opaque white.
    void Init();
    /// Fires "IdleAnimation"; whenever the level is reset.
    void PlayIdleAnimation();
    /// Fires "LightHighlight"; when the run starts.
    void PlayLightAnimation();

    /// The marker's image.
    Engine::SpriteRenderer* MainRenderer() const { return graphicsSpRenderer.Get(); }
    /// The marker's world position.
    glm::vec3 Position() const;
    /// The marker's world rotation.
    glm::quat Rotation() const;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Animator> animatorRef;
    int32_t idleAnimationHash = 0;
    int32_t lightAnimationHash = 0;
};

} // namespace Velora::Tidewatch
