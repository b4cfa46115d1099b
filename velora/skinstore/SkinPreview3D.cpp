/*
 * Renders a skin's model into a texture while turning it. Init prepares the camera and texture,
 * SpawnProduct swaps the model under modelParent, and Update turns that parent rather than the
 * model, so the angle carries over from one skin to the next.
 */
#include "velora/skinstore/SkinPreview3D.h"

#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "velora/skinstore/SkinData.h"

#include <cmath>

namespace Velora::SkinStore {

void SkinPreview3D::Init() {
    GetTransform().SetPosition(spawnPosition);
    if (!texture) {
        texture = std::make_shared<Engine::RenderTexture>();
        texture->size = textureSize;
        texture->depthBits = 16;
    }
    if (Engine::Camera* camera = previewCamera.Get())
        camera->SetTargetTexture(texture);
}

void SkinPreview3D::SpawnProduct(const SkinData& data) {
    // The old model goes before the checks below, so a skin without a preview template leaves the
    // stand empty.
    if (Engine::SceneObject* previous = spawned.Get())
        Engine::Runtime::Get().Destroy(*previous);
    spawned = nullptr;
    Engine::SceneObject* parent = modelParent.Get();
    if (parent == nullptr || !data.previewTemplate.IsSet())
        return;
    Engine::SceneObject& model =
        GetSceneObject().GetScene().Instantiate(data.previewTemplate, &parent->GetTransform());
    // Clears any offset, turn or scale of the template's own, so the model sits on the parent's
    // axis.
    model.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    model.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model.GetTransform().SetLocalScale(glm::vec3(1.0f));
    spawned = Engine::Ref<Engine::SceneObject>(model);
}

void SkinPreview3D::Update() {
    Engine::SceneObject* parent = modelParent.Get();
    if (parent == nullptr)
        return;
    // Unscaled time keeps the model turning while game time is paused. The remainder keeps the
    // angle small: 359 plus 3 becomes 2.
    angle = std::fmod(angle + turnSpeed * Engine::Time::UnscaledDeltaTime(), 360.0f);
    parent->GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, angle, 0.0f));
}

} // namespace Velora::SkinStore
