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
    /// A stroke begun off the marker but within this distance of its middle (world units on the water)
    /// nudges it; 0 turns the nudge off.
    float nearMissRadius = 0.0f;

    /// Plays the idle animation and shows the marker image in opaque white.
    void Init();
    /// Fires "IdleAnimation"; whenever the level is reset.
    void PlayIdleAnimation();
    /// Fires "LightHighlight"; when the run starts.
    void PlayLightAnimation();
    /// A stroke began at a point on the water, off the marker: fires "MissNudge" when the point lies
    /// within `nearMissRadius` of the marker, so the marker swells once to show where strokes begin.
    /// Returns whether it did.
    bool OnStrokeMissed(const glm::vec3& point);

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
    int32_t missNudgeHash = 0;
};

} // namespace Velora::Tidewatch
