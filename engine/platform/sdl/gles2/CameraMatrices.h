#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// The view and projection of one camera in the engine's left-handed world (+x right, +y up, +z forward);
/// the camera looks along +z of its transform. Projection maps depth to GL's -1..1 clip range.
struct CameraMatrices {
    /// World to camera, camera to clip space, and the camera's world position.
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};

    /// From a camera transform's world position and rotation and a vertical field of view in degrees.
    static CameraMatrices FromTransform(glm::vec3 position, glm::quat rotation, float verticalFovDegrees,
                                        float aspect, float nearPlane, float farPlane);
    /// From view and projection matrices someone else built (a scene camera hands over its own).
    static CameraMatrices FromMatrices(const glm::mat4& view, const glm::mat4& projection);

    glm::mat4 ViewProjection() const { return projection * view; }
};

} // namespace Engine
