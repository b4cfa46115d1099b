#pragma once

#include "engine/math/MathUtils.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct RenderTexture;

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

    /// The layers whose renderers the camera draws; every layer unless set.
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    /// The picture the camera draws into instead of the screen (null: the screen). Its aspect follows
    /// the texture's size; it draws only its culling mask's meshes, on its background colour.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { targetTexture = std::move(value); }
    /// What a camera drawing into a texture clears it to.
    const Color& BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& value) { backgroundColor = value; }

    /// The first live camera tagged "MainCamera", else the first live camera drawing to the screen, else
    /// null.
    static Camera* Main();
    /// Every live camera, in the order they became live.
    static const std::vector<Camera*>& AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask cullingMask = LayerMask::Everything();
    std::shared_ptr<RenderTexture> targetTexture;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine
