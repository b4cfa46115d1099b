#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "MovingObstacle": a dark red obstacle boat with a warning stripe that sails its route.
Engine::Template MovingObstacleTemplate();
/// "MovingObstaclePathRenderer": an obstacle's route, drawn on the water as a dashed line.
Engine::Template MovingObstaclePathRendererTemplate();

} // namespace Velora::Tidewatch::Content
