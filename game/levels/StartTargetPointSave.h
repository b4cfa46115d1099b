#pragma once

#include <glm/vec3.hpp>

namespace Velora::Tidewatch {

/// A start and a target placement kept for authoring; no level refers to it and play never reads it.
class StartTargetPointSave {
public:
    StartTargetPointSave() = default;
    StartTargetPointSave(const glm::vec3& startPointPosition, const glm::vec3& startPointRotation,
                         const glm::vec3& targetPointPosition, const glm::vec3& targetPointRotation)
        : startPointPosition(startPointPosition), startPointRotation(startPointRotation),
          targetPointPosition(targetPointPosition), targetPointRotation(targetPointRotation) {}

    const glm::vec3& StartPointPosition() const { return startPointPosition; }
    /// Euler angles in degrees.
    const glm::vec3& StartPointRotation() const { return startPointRotation; }
    const glm::vec3& TargetPointPosition() const { return targetPointPosition; }
    /// Euler angles in degrees.
    const glm::vec3& TargetPointRotation() const { return targetPointRotation; }

private:
    glm::vec3 startPointPosition{0.0f};
    glm::vec3 startPointRotation{0.0f};
    glm::vec3 targetPointPosition{0.0f};
    glm::vec3 targetPointRotation{0.0f};
};

} // namespace Velora::Tidewatch
