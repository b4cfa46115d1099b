#include "game/actors/MovingObstacleBehaviour.h"

#include "engine/render/Animator.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/MovingObstaclePathRenderer.h"
#include "velora/pool/PoolManager.h"
#include "velora/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Velora::Tidewatch {

namespace {
constexpr float PI = 3.1415927f;
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float FULL_TURN = 6.2831855f;
constexpr float OBSTACLE_ADVANCE_FRACTION = 0.3f;
constexpr float OBSTACLE_TURN_FRACTION = 0.3f;
constexpr float WAKE_HIDDEN_SECONDS = 0.2f;
// Far more than any route on a 12 x 20 sea needs; a longer one is a fault of the level or template.
constexpr float MAX_ROUTE_POINTS = 10000.0f;

// Why the generators cannot make this route, or nothing. They step by the spacing until they have gone
// along or round: a spacing or radius not above 0 would never get there, and a route too long for its
// spacing would stall in float precision (or not fit in memory).
std::string RouteProblem(const MovingObstacleSave& save, float spacing) {
    if (!(spacing > 0.0f))
        return "a route point spacing of " + std::to_string(spacing) + "; it must be above 0";
    if (save.type == MovingObstacleType::Circle) {
        const float radius = save.circlarMovementRadius;
        if (!(radius > 0.0f) || !std::isfinite(radius))
            return "a circle radius of " + std::to_string(radius) + "; it must be above 0";
        if (FULL_TURN * radius / spacing > MAX_ROUTE_POINTS)
            return "a circle too large for its point spacing of " + std::to_string(spacing);
        return {};
    }
    const float length = glm::distance(save.linearMovementStartPosition, save.linearMovementFinishPosition);
    if (!std::isfinite(length) || length / spacing > MAX_ROUTE_POINTS)
        return "a route too long for its point spacing of " + std::to_string(spacing);
    return {};
}
} // namespace

void MovingObstacleBehaviour::OnCreated() {
    idleAnimHash = Engine::Animator::StringToHash("Idle");
}

void MovingObstacleBehaviour::GeneratePointsList(const MovingObstacleSave& save, float pointsOffset,
                                                 std::vector<glm::vec3>& points) {
    if (save.type == MovingObstacleType::Circle)
        GenerateCircularPath(save, pointsOffset, points);
    else
        GenerateLinearPath(save, pointsOffset, points);
}

void MovingObstacleBehaviour::GenerateLinearPath(const MovingObstacleSave& save, float pointsOffset,
                                                 std::vector<glm::vec3>& points) {
    const glm::vec3 start = save.linearMovementStartPosition;
    const glm::vec3 finish = save.linearMovementFinishPosition;
    const float length = glm::distance(start, finish);
    const glm::vec3 direction = length > 0.00001f ? (finish - start) / length : glm::vec3(0.0f);
    points.clear();
    points.push_back(start);
    if (length > 0.0f) {
        float travelled = 0.0f;
        do {
            points.push_back(points.back() + direction * pointsOffset);
            travelled += pointsOffset;
        } while (travelled < length);
        // Steps that overshoot the finish turn back one step short of it, straight to the start.
        if (travelled > length)
            points.back() = start;
    }
    if (save.inverseDirection)
        std::reverse(points.begin(), points.end());
}

void MovingObstacleBehaviour::GenerateCircularPath(const MovingObstacleSave& save, float pointsOffset,
                                                   std::vector<glm::vec3>& points) {
    const glm::vec3 center = save.circlarMovementCenter;
    const float radius = save.circlarMovementRadius;
    const float angleStep = pointsOffset * 180.0f / (radius * PI) * DEG_TO_RAD;
    points.clear();
    for (float angle = 0.0f; angle > -FULL_TURN; angle -= angleStep)
        points.push_back(center + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle)));
    if (save.inverseDirection)
        std::reverse(points.begin(), points.end());
}

void MovingObstacleBehaviour::Init(const MovingObstacleSave& save) {
    pathRendererPool = PoolManager::GetPoolByName("MovingObstaclePathRenderer");
    data = save;
    // A pooled obstacle may come back from a level it was sailing in.
    isMovementActive = false;
    nextPointIndex = 0;
    SetWakeActive(false);
    if (const std::string problem = RouteProblem(data, pathPointsOffset); !problem.empty()) {
        Engine::Log::Error("[Moving Obstacle]: " + GetSceneObject().Name() + " has " + problem +
                           ". The obstacle gets no route.");
        pointsList.clear();
    } else {
        GeneratePointsList(data, pathPointsOffset, pointsList);
    }
    PlaceOnRouteStart();

    Engine::SceneObject* line =
        pathRendererPool != nullptr ? pathRendererPool->GetPooledObject(true) : nullptr;
    pathRenderer = line != nullptr ? line->GetComponent<MovingObstaclePathRenderer>() : nullptr;
    if (MovingObstaclePathRenderer* renderer = pathRenderer.Get()) {
        if (data.type == MovingObstacleType::Circle) {
            renderer->GeneratePath(pointsList);
        } else {
            const std::array<glm::vec3, 2> segment{data.linearMovementStartPosition,
                                                   data.linearMovementFinishPosition};
            renderer->GeneratePath(segment);
        }
    }

    isOnTheStartPoint = true;
    if (Engine::SceneObject* model = graphicsOriginTransform.Get()) {
        model->SetActive(true);
        model->GetTransform().SetPosition(GetTransform().Position());
        // The node's heading, as the run gives it: reset to none, the bow would point along +z until the
        // first step turned it, whatever the route.
        model->GetTransform().SetRotation(GetTransform().Rotation());
    }
    PlayIdleFromRandomPoint();
}

void MovingObstacleBehaviour::PlaceOnRouteStart() {
    // Routes have at least two points when authored within their limits; a shorter one is only placed.
    Engine::Transform& node = GetTransform();
    if (!pointsList.empty())
        node.SetPosition(pointsList[0]);
    if (pointsList.size() > 1)
        node.LookAt(pointsList[1], Engine::Axis::Up);
}

void MovingObstacleBehaviour::StarMovement() {
    PlaceOnRouteStart();
    // The model root sits under the node: it is placed after the node so that both end on point 0.
    if (Engine::SceneObject* model = graphicsOriginTransform.Get()) {
        model->GetTransform().SetPosition(GetTransform().Position());
        model->GetTransform().SetRotation(GetTransform().Rotation());
    }
    nextPointIndex = 1;
    isMovementActive = true;
    isOnTheStartPoint = false;
    SetWakeActive(true);
}

void MovingObstacleBehaviour::StopMovement() {
    isMovementActive = false;
}

void MovingObstacleBehaviour::ResetPosition() {
    isMovementActive = false;
    SetWakeActive(false);
    PlaceOnRouteStart();
    if (Engine::SceneObject* model = graphicsOriginTransform.Get()) {
        model->GetTransform().SetPosition(GetTransform().Position());
        model->GetTransform().SetRotation(GetTransform().Rotation());
    }
    PlayIdleFromRandomPoint();
    isOnTheStartPoint = true;
}

void MovingObstacleBehaviour::Interact() {
    isMovementActive = false;
}

void MovingObstacleBehaviour::Reinit() {
    ResetPosition();
}

void MovingObstacleBehaviour::FixedUpdate() {
    if (!isMovementActive)
        return;
    if (pointsList.empty()) {
        isMovementActive = false;
        return;
    }
    const auto count = static_cast<int32_t>(pointsList.size());
    if (nextPointIndex >= count)
        return;

    Engine::Transform& node = GetTransform();
    const float step = data.movementSpeed * Engine::Time::DeltaTime();
    if (glm::distance(node.Position(), pointsList[static_cast<size_t>(nextPointIndex)]) < step) {
        nextPointIndex++;
        if (nextPointIndex >= count) {
            if (!data.loopedMovement) {
                isMovementActive = false;
                return;
            }
            if (data.type == MovingObstacleType::Circle) {
                nextPointIndex = 0;
            } else {
                // A straight route starts every lap from its first point, the wake hidden for a moment.
                nextPointIndex = 1;
                PlaceOnRouteStart();
                if (Engine::SceneObject* model = graphicsOriginTransform.Get())
                    model->GetTransform().SetRotation(node.Rotation());
                SetWakeActive(false);
                const Engine::Ref<Engine::SceneObject> wake = particleRef;
                Tween::DelayedCall(WAKE_HIDDEN_SECONDS, [wake] {
                    if (Engine::SceneObject* w = wake.Get())
                        w->SetActive(true);
                });
            }
        }
    }

    const glm::quat before = node.Rotation();
    node.LookAt(pointsList[static_cast<size_t>(nextPointIndex)], Engine::Axis::Up);
    const glm::quat heading = node.Rotation();
    const glm::vec3 position = node.Position();
    node.SetPosition(position + (position + node.Forward() * step - position) * OBSTACLE_ADVANCE_FRACTION);
    node.SetRotation(Engine::Math::Lerp(before, heading, OBSTACLE_TURN_FRACTION));
}

void MovingObstacleBehaviour::OnDisable() {
    if (Engine::SceneObject* model = graphicsOriginTransform.Get())
        model->SetActive(false);
}

void MovingObstacleBehaviour::PlayIdleFromRandomPoint() {
    if (Engine::Animator* animator = graphicsAnimator.Get())
        animator->Play(idleAnimHash, -1, Engine::Random::Range(0.0f, 1.0f));
}

void MovingObstacleBehaviour::SetWakeActive(bool active) {
    if (Engine::SceneObject* wake = particleRef.Get())
        wake->SetActive(active);
}

} // namespace Velora::Tidewatch
