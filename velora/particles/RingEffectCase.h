#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/TweenCase.h"

#include <string_view>

namespace Velora {

/// A ring growing from 0.1 to its target size while its colour runs through a gradient; on completion
/// the ring goes back to its pool.
class RingEffectCase : public TweenCase {
public:
    static constexpr std::string_view SHADER_SCALE_PROPERTY = "_Scale";
    static constexpr std::string_view SHADER_COLOR_PROPERTY = "_Color";

    /// Shows the gradient's first colour at once.
    RingEffectCase(Engine::SceneObject& ringSceneObject, Engine::MeshRenderer& ringMeshRenderer,
                   Engine::Gradient targetGradient, float targetSize);

    float TargetSize() const { return targetSize; }

    bool Validate() override { return true; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    void Apply(float eased, float scale);

    Engine::Ref<Engine::SceneObject> ringSceneObject;
    Engine::Ref<Engine::MeshRenderer> ringMeshRenderer;
    Engine::MaterialProperties materialPropertyBlock;
    float targetSize;
    Engine::Gradient targetGradient;
};

} // namespace Velora
