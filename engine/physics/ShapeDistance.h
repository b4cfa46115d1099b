#pragma once

#include "engine/physics/ColliderShape.h"

namespace Engine {

/// Distance between the cores of two shapes (radii not included; zero when the cores meet). Shape a stands
/// where it ended a move of travelA, and its core counts everywhere along that move.
float CoreDistance(const ColliderShape& a, const glm::vec3& travelA, const ColliderShape& b);

/// True when shape a, anywhere along the move of travelA that brought it where it stands, meets shape b.
bool ShapesOverlap(const ColliderShape& a, const glm::vec3& travelA, const ColliderShape& b);

} // namespace Engine
