#include "engine/input/EventSystem.h"

namespace Engine {

void EventSystem::Process(const std::vector<PointerEvent>& /*events*/) {}

} // namespace Engine
