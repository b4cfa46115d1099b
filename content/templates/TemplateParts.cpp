/*
 * Creates the scene objects that templates are assembled from, each one placed under a given
 * parent and in that parent's scene. Child does the creating, and MeshChild and Wake add their
 * components to what it returns.
 */
#include "content/templates/TemplateParts.h"

#include "content/templates/WakeEmission.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace Velora::Tidewatch::Content::TemplateParts {

std::shared_ptr<Engine::Material> VertexColorMaterial() {
    // One material for all callers, made on first use. Changing its properties would show on every
    // mesh that uses it, so a colour for a single object belongs in its renderer's override.
    static const auto material = std::make_shared<Engine::Material>("VertexColor");
    return material;
}

Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name, const glm::vec3& localPosition) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(std::move(name), &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

Engine::SceneObject& MeshChild(Engine::SceneObject& parent, std::string name,
                               std::shared_ptr<Engine::Mesh> mesh, const glm::vec3& localPosition) {
    Engine::SceneObject& child = Child(parent, std::move(name), localPosition);
    child.AddComponent<Engine::MeshRenderer>(std::move(mesh), VertexColorMaterial());
    return child;
}

Engine::SceneObject& Wake(Engine::SceneObject& parent, float width) {
    Engine::SceneObject& wake = Child(parent, "Wake", {0.0f, 0.05f, -0.6f});
    // Particles leave backwards (the object faces +z) and stay where they were born.
    wake.GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, 180.0f, 0.0f));
    Engine::ParticleSettings settings;
    settings.duration = 1.0f;
    settings.looping = true;
    // Emission follows movement, not activation: a boat at rest leaves no foam.
    settings.playOnAwake = false;
    // Not reached in steady running: 24 particles a second living 0.8 seconds make about 19 at a
    // time.
    settings.maxParticles = 64;
    settings.emissionRate = 24.0f;
    settings.startLifetime = 0.8f;
    settings.startSpeed = 0.4f;
    settings.startSize = width;
    settings.startColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    settings.shapeAngle = 20.0f;
    settings.shapeRadius = width * 0.3f;
    settings.simulationSpace = Engine::SimulationSpace::World;
    wake.AddComponent<Engine::ParticleSystem>(settings);
    wake.AddComponent<WakeEmission>();
    // Switched off last, once fully set up. Whoever wants the wake activates it, and WakeEmission
    // then takes its starting position from that moment.
    wake.SetActive(false);
    return wake;
}

} // namespace Velora::Tidewatch::Content::TemplateParts
