#include "content/templates/RockTemplate.h"

#include "content/art/Meshes.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"

namespace Velora::Tidewatch::Content {

namespace {
// About 1 across at scale 1; levels scale rocks from 0.6 to 1.6.
constexpr float ROCK_RADIUS = 0.5f;
constexpr uint32_t ROCK_SHAPES = 5;
} // namespace

Engine::Template RockTemplate() {
    return {"Rock", [](Engine::SceneObject& root) {
                root.SetTag("Obstacle");
                auto& body = root.AddComponent<Engine::SphereCollider>();
                body.SetRadius(ROCK_RADIUS);
                body.SetCenter({0.0f, 0.2f, 0.0f});
                body.SetIsTrigger(true);
                // Each rock takes one of a few shapes.
                TemplateParts::MeshChild(root, "Stone",
                                         RockMesh(ROCK_RADIUS, root.SlotIndex() % ROCK_SHAPES));
            }};
}

} // namespace Velora::Tidewatch::Content
