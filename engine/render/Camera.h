#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine {

/// A perspective camera looking along its object's +z (left-handed world, +y up). Its aspect comes from
/// the screen and its viewport rectangle; screen points are in pixels with the origin at the bottom left.
class Camera final : public Component {
public:
    /// Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float distance) { nearClipPlane = distance; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float distance) { farClipPlane = distance; }
    /// Viewport as fractions of the screen: x, y (bottom left), width, height. The whole screen unless set.
    const glm::vec4& Rect() const { return rect; }
    void SetRect(const glm::vec4& value) { rect = value; }
    /// Viewport in screen pixels: x, y (bottom left), width, height.
    glm::vec4 PixelRect() const;
    /// Width over height of the viewport (1 for an empty one).
    float Aspect() const;

    /// The ray from the near plane through a screen point (pixels), directed away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    /// Screen pixels of a world point, and its depth in world units in front of the camera (negative
    /// behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    /// World to camera space (left-handed, +z forward).
    glm::mat4 ViewMatrix() const;
    /// Camera space to clip space (depth -1 to 1 between the near and far planes).
    glm::mat4 ProjectionMatrix() const;

    /// The first live camera tagged "MainCamera", else the first live camera, else null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
