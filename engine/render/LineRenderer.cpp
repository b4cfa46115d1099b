/*
 * Reads and writes single points of a line by index. An index at or past the count is logged
 * together with that count; a read then gives the origin and a write changes nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/runtime/Log.h"

#include <string>

namespace Engine {

namespace {
void LogOutOfRange(size_t index, size_t count) {
    Log::Error("LineRenderer: position index " + std::to_string(index) + " is out of range (count " +
               std::to_string(count) + ")");
}
} // namespace

glm::vec3 LineRenderer::GetPosition(size_t index) const {
    if (index >= positions.size()) {
        LogOutOfRange(index, positions.size());
        return glm::vec3(0.0f);
    }
    return positions[index];
}

// Never grows the list, so SetPositionCount or SetPositions has to make room for the point first.
void LineRenderer::SetPosition(size_t index, const glm::vec3& position) {
    if (index >= positions.size()) {
        LogOutOfRange(index, positions.size());
        return;
    }
    positions[index] = position;
}

} // namespace Engine
