#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/actors/IInteractable.h"
#include "game/levels/MovingObstacleSave.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Velora {
class Pool;
} // namespace Velora

namespace Velora::Tidewatch {

class MovingObstaclePathRenderer;

/// A hazard that sails a fixed route while the boat runs: back and forth along a straight line, or round
/// a circle. Its route is drawn on the water before the run; the boat sinks when it touches it.
class MovingObstacleBehaviour : public Engine::Component, public IInteractable {
public:
    /// Spacing of the generated route points in world units (along the line, or as arc length); must be
    /// above 0.
    float pathPointsOffset = 0.0f;
    /// The root node of the obstacle's model.
    Engine::Ref<Engine::SceneObject> graphicsOriginTransform;
    /// The model's animation controller.
    Engine::Ref<Engine::Animator> graphicsAnimator;
    /// The wake, shown while the obstacle sails.
    Engine::Ref<Engine::SceneObject> particleRef;

    /// Builds the route from the record, rests the obstacle at its start and draws the route line. An
    /// obstacle whose spacing is not above 0 gets no route (logged).
    void Init(const MovingObstacleSave& save);
    /// Starts sailing from the start of the route.
    void StarMovement();
    /// Stops where the obstacle is.
    void StopMovement();
    /// Back to rest at the start of the route.
    void ResetPosition();
    /// The boat has touched the obstacle: it stops.
    void Interact() override;
    /// The level has been reset: back to the start of the route.
    void Reinit() override;

    /// True while the obstacle rests at the start of its route.
    bool IsOnTheStartPoint() const { return isOnTheStartPoint; }
    /// True while the obstacle sails.
    bool IsMovementActive() const { return isMovementActive; }
    /// Index of the route point the obstacle heads for.
    int32_t NextPointIndex() const { return nextPointIndex; }
    /// The generated route.
    const std::vector<glm::vec3>& PointsList() const { return pointsList; }

    /// The route of a record into points (emptied first, its room kept): circular for circle routes,
    /// linear for the others.
    static void GeneratePointsList(const MovingObstacleSave& save, float pointsOffset,
                                   std::vector<glm::vec3>& points);
    /// Out along the line in steps of pointsOffset; when the steps overshoot the finish, back to the start
    /// in one leg instead of the last step.
    static void GenerateLinearPath(const MovingObstacleSave& save, float pointsOffset,
                                   std::vector<glm::vec3>& points);
    /// Points pointsOffset apart along the circle, clockwise seen from above, starting at centre + (r, 0, 0).
    static void GenerateCircularPath(const MovingObstacleSave& save, float pointsOffset,
                                     std::vector<glm::vec3>& points);

protected:
    void OnCreated() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void PlaceOnRouteStart();
    void PlayIdleFromRandomPoint();
    void SetWakeActive(bool active);

    MovingObstacleSave data;
    std::shared_ptr<Pool> pathRendererPool;
    Engine::Ref<MovingObstaclePathRenderer> pathRenderer;
    std::vector<glm::vec3> pointsList;
    bool isMovementActive = false;
    bool isOnTheStartPoint = false;
    int32_t nextPointIndex = 0;
    int32_t idleAnimHash = 0;
};

} // namespace Velora::Tidewatch
