#include "content/templates/SwayMotion.h"

#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Velora::Tidewatch::Content {

void SwayMotion::Start() {
    rest = Engine::RectTransform::Of(GetSceneObject()).AnchoredPosition();
}

void SwayMotion::Update() {
    if (period <= 0.0f)
        return;
    // Whole periods are taken off first, so the sway stays smooth however long the game has run.
    const double cycle = std::fmod(Engine::Time::UnscaledTimeDouble(), static_cast<double>(period)) / period;
    const float turn = glm::two_pi<float>() * static_cast<float>(cycle);
    Engine::RectTransform::Of(GetSceneObject()).SetAnchoredPosition(rest + offset * std::sin(turn));
    const float tilt = tiltDegrees * std::sin(turn - glm::two_pi<float>() * tiltLag);
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
}

} // namespace Velora::Tidewatch::Content
