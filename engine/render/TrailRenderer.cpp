/*
 * Records where an object has been as two parallel lists, positions in the base class and stamps
 * here, with one stamp per position. Appending, clearing and expiry change both lists together,
 * because expiry finds its cut in stamps and removes the same count from positions.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrailRenderer::TrailRenderer() : PolylineRenderer("TrailRenderer") {
    Reserve(RESERVED_POSITIONS);
}

void TrailRenderer::Reserve(size_t count) {
    positions.reserve(count);
    stamps.reserve(count);
}

void TrailRenderer::Clear() {
    positions.clear();
    stamps.clear();
}

size_t TrailRenderer::GetPositions(std::span<glm::vec3> out) const {
    const size_t n = std::min(out.size(), positions.size());
    std::copy_n(positions.begin(), n, out.begin());
    return n;
}

void TrailRenderer::AddPositions(std::span<const glm::vec3> values) {
    const double now = Time::TimeSinceStartDouble();
    positions.insert(positions.end(), values.begin(), values.end());
    stamps.insert(stamps.end(), values.size(), now);
}

void TrailRenderer::AddPosition(const glm::vec3& position) {
    positions.push_back(position);
    stamps.push_back(Time::TimeSinceStartDouble());
}

void TrailRenderer::LateUpdate() {
    const double now = Time::TimeSinceStartDouble();
    // Expiry comes first and runs even when not emitting. A still object whose last point has just
    // expired then finds the list empty and records a new point in the same call.
    DropExpired(now);
    if (!emitting)
        return;
    const glm::vec3 here = GetTransform().Position();
    if (positions.empty() || glm::distance(here, positions.back()) > minVertexDistance) {
        positions.push_back(here);
        stamps.push_back(now);
    }
}

void TrailRenderer::DropExpired(double now) {
    if (!std::isfinite(lifetime))
        return;
    const double limit = now - static_cast<double>(lifetime);
    // Stamps run oldest first, so the first live one ends the expired prefix. With now 10 and
    // lifetime 2, a stamp of 8 goes and 8.5 stays.
    const auto firstKept =
        std::find_if(stamps.begin(), stamps.end(), [limit](double t) { return t > limit; });
    const auto dropped = firstKept - stamps.begin();
    if (dropped == 0)
        return;
    stamps.erase(stamps.begin(), firstKept);
    positions.erase(positions.begin(), positions.begin() + dropped);
}

} // namespace Engine
