/*
 * Gives bounds-checked access to a polyline's points. An index at or past the count logs an error
 * headed by logName; a read then returns the origin, and a write leaves the list as it was.
 */
#include "engine/render/PolylineRenderer.h"

#include "engine/runtime/Log.h"

#include <string>

namespace Engine {

void PolylineRenderer::LogOutOfRange(size_t index) const {
    Log::Error(std::string(logName) + ": position index " + std::to_string(index) +
               " is out of range (count " + std::to_string(positions.size()) + ")");
}

glm::vec3 PolylineRenderer::GetPosition(size_t index) const {
    if (index >= positions.size()) {
        LogOutOfRange(index);
        return glm::vec3(0.0f);
    }
    return positions[index];
}

void PolylineRenderer::SetPosition(size_t index, const glm::vec3& position) {
    if (index >= positions.size()) {
        LogOutOfRange(index);
        return;
    }
    positions[index] = position;
}

} // namespace Engine
