/*
 * Builds a camera's matrices from a transform, or recovers its position from matrices already
 * built.
 */
#include "engine/platform/sdl/gles2/CameraMatrices.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

CameraMatrices CameraMatrices::FromTransform(glm::vec3 position, glm::quat rotation, float verticalFovDegrees,
                                             float aspect, float nearPlane, float farPlane) {
    CameraMatrices m;
    m.position = position;
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // lookAtLH takes a target point, not a direction, hence position + forward.
    m.view = glm::lookAtLH(position, position + forward, up);
    m.projection = glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
    return m;
}

CameraMatrices CameraMatrices::FromMatrices(const glm::mat4& view, const glm::mat4& projection) {
    CameraMatrices m;
    m.view = view;
    m.projection = projection;
    // The inverse view maps the camera's origin to the world, so its last column is the position;
    // view must be invertible.
    m.position = glm::vec3(glm::inverse(view)[3]);
    return m;
}

} // namespace Engine
