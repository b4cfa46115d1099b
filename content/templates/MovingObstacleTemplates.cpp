/*
 * Defines an obstacle boat and the dashed line that shows its route, as two separate templates.
 * The boat's root carries the tag, the trigger and the behaviour, while its looks hang below in
 * objects of their own. Each template creates its parts first and then gives its behaviour
 * references to them.
 */
#include "content/templates/MovingObstacleTemplates.h"

#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/RouteDashColour.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "game/actors/MovingObstaclePathRenderer.h"

namespace Velora::Tidewatch::Content {

namespace {
constexpr float POINTS_OFFSET = 0.5f;
// About 1.8 long.
const glm::vec3 HULL_SIZE{0.8f, 0.5f, 1.8f};
} // namespace

Engine::Template MovingObstacleTemplate() {
    return {"MovingObstacle", [](Engine::SceneObject& root) {
                root.SetTag("Obstacle");
                auto& body = root.AddComponent<Engine::BoxCollider>();
                body.SetSize(HULL_SIZE);
                // Raised by half the height, so the box stands on the root's origin and reaches
                // from y = 0 to 0.5.
                body.SetCenter({0.0f, HULL_SIZE.y * 0.5f, 0.0f});
                body.SetIsTrigger(true);

                // Two levels keep movements apart: the behaviour is given the origin and the
                // animator sits on the model below it. The collider on the root is outside both.
                Engine::SceneObject& origin = TemplateParts::Child(root, "GraphicsOrigin");
                Engine::SceneObject& model = TemplateParts::Child(origin, "Model");
                TemplateParts::MeshChild(model, "Hull", ObstacleBoatMesh());
                auto& animator = model.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::Bobbing("Idle", 0.0f, 0.04f, 1.8f));
                // Hangs from the root beside the graphics, so the model's bobbing does not carry
                // it along.
                Engine::SceneObject& wake = TemplateParts::Wake(root, HULL_SIZE.x);

                auto& obstacle = root.AddComponent<MovingObstacleBehaviour>();
                obstacle.pathPointsOffset = POINTS_OFFSET;
                obstacle.graphicsOriginTransform = &origin;
                obstacle.graphicsAnimator = &animator;
                obstacle.particleRef = &wake;
            }};
}

Engine::Template MovingObstaclePathRendererTemplate() {
    return {"MovingObstaclePathRenderer", [](Engine::SceneObject& root) {
                auto& line = root.AddComponent<Engine::LineRenderer>();
                line.SetWidth(0.12f, 0.12f);
                // A starting colour, which RouteDashColour replaces with the one from the chosen
                // palette.
                line.SetColors(SeaColours::ROUTE_DASH, SeaColours::ROUTE_DASH);
                root.AddComponent<RouteDashColour>().line = &line;
                line.SetDashed(true);
                line.SetDashPattern(0.4f, 0.3f);
                // Closes a circle; a straight route's two points are drawn as the same segment.
                line.SetLoop(true);
                auto& route = root.AddComponent<MovingObstaclePathRenderer>();
                route.lineRenderer = &line;
            }};
}

} // namespace Velora::Tidewatch::Content
