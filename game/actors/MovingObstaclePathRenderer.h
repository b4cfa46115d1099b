#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>
#include <span>

namespace Engine {
class LineRenderer;
} // namespace Engine

namespace Velora::Tidewatch {

/// The route of a moving obstacle, drawn on the water as a line.
class MovingObstaclePathRenderer : public Engine::Component {
public:
    /// The polyline that draws the route.
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    /// The line goes through the points, in order.
    void GeneratePath(std::span<const glm::vec3> path);
};

} // namespace Velora::Tidewatch
