/*
 * Converts between world space and screen pixels for a perspective view and keeps the list of live
 * cameras. PixelRect supplies the viewport from the target texture's size or else the screen's,
 * and rays, projected points and the projection matrix all take their aspect from it. OnEnable and
 * OnDisable maintain the list of raw pointers that Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Platform.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Engine {

namespace {

// Live cameras in the order they became live.
std::vector<Camera*>& LiveCameras() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Half the height of the view at distance 1: about 0.577 for 60 degrees.
float TanHalfFov(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) * 0.5f);
}

} // namespace

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 screen(targetTexture ? targetTexture->size : Runtime::Get().GetPlatform().ScreenSize());
    return {rect.x * screen.x, rect.y * screen.y, rect.z * screen.x, rect.w * screen.y};
}

float Camera::Aspect() const {
    const glm::vec4 pixels = PixelRect();
    return pixels.z > 0.0f && pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec4 pixels = PixelRect();
    const float w = pixels.z > 0.0f ? pixels.z : 1.0f;
    const float h = pixels.w > 0.0f ? pixels.w : 1.0f;
    // Maps the viewport to -1 to 1 on each axis: with a left edge at 100 and a width of 800, x =
    // 300 gives -0.5.
    const glm::vec2 ndc((screenPoint.x - pixels.x) / w * 2.0f - 1.0f,
                        (screenPoint.y - pixels.y) / h * 2.0f - 1.0f);
    const float tanHalf = TanHalfFov(fieldOfView);
    const glm::vec3 local(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.0f);
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    // Since local.z is 1, scaling by the near distance puts the origin on the near plane. The
    // direction handed over is longer than 1 away from the centre.
    return Ray(t.Position() + rotation * (local * nearClipPlane), rotation * local);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (worldPoint - t.Position());
    // A point in the camera's own plane has no screen position; a hair in front keeps the answer finite.
    constexpr float MIN_DEPTH = 1e-6f;
    const float depth = std::abs(local.z) < MIN_DEPTH ? (local.z < 0.0f ? -MIN_DEPTH : MIN_DEPTH) : local.z;
    const float tanHalf = TanHalfFov(fieldOfView);
    const glm::vec2 ndc(local.x / (depth * tanHalf * Aspect()), local.y / (depth * tanHalf));
    const glm::vec4 pixels = PixelRect();
    // The third value is the true depth, not the adjusted one. Behind the camera the division by a
    // negative depth mirrors x and y, so check its sign before using them.
    return {pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.z, pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.w,
            local.z};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::vec3 position = t.Position();
    return glm::lookAtLH(position, position + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = LiveCameras();
    // The tag outranks both age and target: a tagged camera that draws into a texture is still
    // chosen before an untagged one on the screen.
    for (Camera* c : cameras)
        if (c->GetSceneObject().CompareTag("MainCamera"))
            return c;
    for (Camera* c : cameras)
        if (!c->targetTexture)
            return c;
    return nullptr;
}

// This is the live list itself, so enabling or disabling a camera while walking it invalidates the
// iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return LiveCameras();
}

void Camera::OnEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::vector<Camera*>& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

} // namespace Engine
