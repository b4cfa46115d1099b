/*
 * Resizes a line to the given route, then writes its points by index; an empty route leaves the
 * line without points.
 */
#include "game/actors/MovingObstaclePathRenderer.h"

#include "engine/render/LineRenderer.h"

namespace Velora::Tidewatch {

void MovingObstaclePathRenderer::GeneratePath(std::span<const glm::vec3> path) {
    Engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr)
        return;
    line->SetPositionCount(path.size());
    for (size_t i = 0; i < path.size(); ++i)
        line->SetPosition(i, path[i]);
}

} // namespace Velora::Tidewatch
