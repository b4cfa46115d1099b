/*
 * Sets the camera's field of view from the screen's aspect at the start and on each update, so a
 * resize is followed. It works from the framed values, not the camera's current angle, so repeated
 * calls do not add up.
 */
#include "content/scenes/PlayAreaFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <numbers>

namespace Velora::Tidewatch::Content {

namespace {
constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
// Short of looking sideways past the horizon on the thinnest screen.
constexpr float WIDEST_FIELD_OF_VIEW = 120.0f;
} // namespace

float PlayAreaFit::FieldOfViewFor(float framedFieldOfView, float framedAspect, float aspect) {
    // Written as negated tests so that NaN, like zero or a negative aspect, gives the framed
    // angle.
    if (!(aspect > 0.0f) || !(framedAspect > 0.0f) || aspect >= framedAspect)
        return framedFieldOfView;
    // Half the width seen goes with tan(half angle) * aspect, which is kept constant. From 40
    // degrees at 9:16 to a 9:20 screen, 0.364 * 1.25 = 0.455, or about 48.9 degrees.
    const float halfTan = std::tan(framedFieldOfView * 0.5f / DEGREES) * framedAspect / aspect;
    return std::fmin(2.0f * std::atan(halfTan) * DEGREES, WIDEST_FIELD_OF_VIEW);
}

void PlayAreaFit::Start() {
    Fit();
}

void PlayAreaFit::Update() {
    Fit();
}

void PlayAreaFit::Fit() {
    if (auto* camera = GetSceneObject().GetComponent<Engine::Camera>())
        camera->SetFieldOfView(FieldOfViewFor(framedFieldOfView, framedAspect, camera->Aspect()));
}

} // namespace Velora::Tidewatch::Content
