#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsWorld::Step(float /*dt*/) {}

} // namespace Engine
