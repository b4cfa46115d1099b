/*
 * Drives one ring's scale and colour from a single eased progress value. Invoke turns the tween
 * state into that value and hands it to Apply; DefaultComplete takes the same path with the exact
 * end values before it deactivates the ring. Object and renderer are looked up separately, so
 * losing one does not stop updates to the other.
 */
#include "velora/particles/RingEffectCase.h"

namespace Velora {

namespace {
constexpr float START_SCALE = 0.1f;
}

RingEffectCase::RingEffectCase(Engine::SceneObject& ring, Engine::MeshRenderer& renderer,
                               Engine::Gradient gradient, float size)
    : ringSceneObject(ring), ringMeshRenderer(renderer), materialPropertyBlock(renderer.Overrides()),
      targetSize(size), targetGradient(std::move(gradient)) {
    SetParentObject(ring);
    materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY, targetGradient.Evaluate(0.0f));
    renderer.SetOverrides(materialPropertyBlock);
}

void RingEffectCase::Apply(float eased, float scale) {
    if (Engine::MeshRenderer* renderer = ringMeshRenderer.Get()) {
        materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY, targetGradient.Evaluate(eased));
        renderer->SetOverrides(materialPropertyBlock);
    }
    if (Engine::SceneObject* ring = ringSceneObject.Get())
        ring->GetTransform().SetLocalScale(glm::vec3(scale));
}

void RingEffectCase::Invoke(float /*deltaTime*/) {
    const float eased = Interpolate(State());
    // With a target size of 5 and eased at 0.5 the scale is 0.1 + 0.5 * 4.9 = 2.55.
    Apply(eased, START_SCALE + eased * (targetSize - START_SCALE));
}

void RingEffectCase::DefaultComplete() {
    Apply(1.0f, targetSize);
    if (Engine::SceneObject* ring = ringSceneObject.Get())
        ring->SetActive(false);
}

} // namespace Velora
