/*
 * Builds the ribbon of a drawn stroke: a trail renderer of even width, and a behaviour that holds
 * both of its looks and the renderer they are meant for.
 */
#include "content/templates/PathTrailTemplate.h"

#include "content/art/SeaColours.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/actors/TrailBehaviour.h"

#include <memory>

namespace Velora::Tidewatch::Content {

namespace {
constexpr float RIBBON_WIDTH = 0.35f;
// Spaces out the ribbon's points: a stroke 2 units long needs about 20 of them.
constexpr float MIN_VERTEX_DISTANCE = 0.1f;
} // namespace

Engine::Template PathTrailTemplate() {
    return {"PathTrail", [](Engine::SceneObject& root) {
                // Both materials are made when the first trail is built and shared by the later
                // ones, so changing one recolours all trails that use it.
                static const auto normal = std::make_shared<Engine::Material>("PathTrail", SeaColours::TRAIL,
                                                                              Engine::BlendMode::Transparent);
                static const auto faint = std::make_shared<Engine::Material>(
                    "PathTrailFaint", SeaColours::TRAIL_FAINT, Engine::BlendMode::Transparent);
                auto& ribbon = root.AddComponent<Engine::TrailRenderer>();
                ribbon.SetWidth(RIBBON_WIDTH, RIBBON_WIDTH);
                ribbon.SetMinVertexDistance(MIN_VERTEX_DISTANCE);
                auto& trail = root.AddComponent<TrailBehaviour>();
                trail.trailRendererRef = &ribbon;
                trail.normalMaterial = normal;
                trail.transparentMaterial = faint;
            }};
}

} // namespace Velora::Tidewatch::Content
