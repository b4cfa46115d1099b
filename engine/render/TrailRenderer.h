#pragma once

#include "engine/render/PolylineRenderer.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

/// A ribbon behind a moving object. After each frame's updates it records the object's world position
/// once the object is farther than the minimum vertex distance from the last recorded one (an empty
/// trail records at once). The recorded list can be read and written; points older than Lifetime() seconds
/// of game time fall off the start. Positions run oldest first.
class TrailRenderer : public PolylineRenderer {
public:
    /// Room reserved up front so that recording does not allocate in steady state.
    static constexpr size_t RESERVED_POSITIONS = 512;

    TrailRenderer();

    /// Distance the object must move past the last position before a new one is recorded.
    float MinVertexDistance() const { return minVertexDistance; }
    void SetMinVertexDistance(float value) { minVertexDistance = value < 0.0f ? 0.0f : value; }
    /// Seconds a recorded position lives; infinite by default (positions stay until cleared).
    float Lifetime() const { return lifetime; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    /// While false nothing new is recorded; what was recorded stays.
    bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }

    /// Removes every recorded position.
    void Clear();
    /// Copies as many positions as fit into out; returns how many were copied.
    size_t GetPositions(std::span<glm::vec3> out) const;
    /// Appends positions as if recorded now.
    void AddPositions(std::span<const glm::vec3> values);
    void AddPosition(const glm::vec3& position);
    /// Makes room for at least count positions.
    void Reserve(size_t count);

protected:
    void LateUpdate() override;

private:
    void DropExpired(double now);

    std::vector<double> stamps;
    float minVertexDistance = 0.1f;
    float lifetime = std::numeric_limits<float>::infinity();
    bool emitting = true;
};

} // namespace Engine
