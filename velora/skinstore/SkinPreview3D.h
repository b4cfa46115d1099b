#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
class Camera;
class SceneObject;
struct RenderTexture;
} // namespace Engine

namespace Velora::SkinStore {

struct SkinData;

/// The rig of a tab's 3D preview: a camera drawing a model on a stand into a texture the store page
/// shows. The model turns slowly so every side of the skin shows.
class SkinPreview3D : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> previewCamera;
    /// The spawned model's parent; it is the part that turns.
    Engine::Ref<Engine::SceneObject> modelParent;
    /// Where the rig stands, away from everything else the camera could see.
    glm::vec3 spawnPosition{0.0f};
    /// Pixels of the texture.
    glm::ivec2 textureSize{512, 512};
    /// Degrees a second the model turns.
    float turnSpeed = 30.0f;

    /// Moves the rig to its place and makes its camera draw into a texture of its own (made once; a
    /// second call keeps it).
    virtual void Init();
    /// Replaces the spawned model by the skin's preview model.
    virtual void SpawnProduct(const SkinData& data);
    /// The texture the camera draws into; null before Init.
    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return texture; }
    /// The model shown, or null.
    Engine::SceneObject* SpawnedModel() const { return spawned.Get(); }

protected:
    void Update() override;

private:
    std::shared_ptr<Engine::RenderTexture> texture;
    Engine::Ref<Engine::SceneObject> spawned;
    float angle = 0.0f;
};

} // namespace Velora::SkinStore
