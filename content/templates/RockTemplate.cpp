#include "content/templates/RockTemplate.h"

#include "content/templates/MeshShapes.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"

namespace Velora::Tidewatch::Content {

namespace {
// About 1 across at scale 1; levels scale rocks from 0.6 to 1.6.
constexpr float ROCK_RADIUS = 0.5f;
const Engine::Color ROCK{0.45f, 0.4f, 0.36f, 1.0f};
const Engine::Color ROCK_TOP{0.55f, 0.5f, 0.45f, 1.0f};
const Engine::Color FOAM{0.95f, 0.98f, 1.0f, 1.0f};
} // namespace

Engine::Template RockTemplate() {
    return {"Rock", [](Engine::SceneObject& root) {
                root.SetTag("Obstacle");
                auto& body = root.AddComponent<Engine::SphereCollider>();
                body.SetRadius(ROCK_RADIUS);
                body.SetCenter({0.0f, 0.2f, 0.0f});
                body.SetIsTrigger(true);
                TemplateParts::MeshChild(root, "Stone",
                                         MeshShapes::Prism("Rock", ROCK_RADIUS, 0.6f, 6, ROCK, ROCK_TOP));
                TemplateParts::MeshChild(
                    root, "Foam", MeshShapes::Ring("RockFoam", ROCK_RADIUS, ROCK_RADIUS + 0.15f, 10, FOAM),
                    {0.0f, 0.02f, 0.0f});
            }};
}

} // namespace Velora::Tidewatch::Content
