#include "game/ui/TutorialHandStroke.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/controllers/LevelController.h"

#include <algorithm>
#include <cmath>

namespace Velora {

namespace {
// Shares of the loop: the finger rests on the marker, draws, then rests at the end before it lifts.
constexpr float REST_SHARE = 0.2f;
constexpr float DRAW_SHARE = 0.6f;
} // namespace

float TutorialHandStroke::Progress(float seconds) {
    const float share = std::fmod(std::max(seconds, 0.0f), PERIOD) / PERIOD;
    const float t = std::clamp((share - REST_SHARE) / DRAW_SHARE, 0.0f, 1.0f);
    // Eased in and out, as a finger starts and stops.
    return t * t * (3.0f - 2.0f * t);
}

void TutorialHandStroke::LateUpdate() {
    const Tidewatch::LevelController* level = Tidewatch::LevelController::Instance();
    const Tidewatch::StartPointBehaviour* marker = level != nullptr ? level->StartPoint() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Canvas* canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>();
    if (marker == nullptr || camera == nullptr || canvas == nullptr)
        return;
    const glm::vec3 start = marker->GetTransform().Position();
    const glm::vec3 point =
        start + glm::vec3(0.0f, 0.0f, STROKE_LENGTH * Progress(Engine::Time::TimeSinceStart()));
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    const float scale = canvas->ScaleFactor();
    if (scale <= 0.0f)
        return;
    Engine::RectTransform::Of(GetSceneObject()).SetAnchoredPosition(glm::vec2(screen) / scale);
}

} // namespace Velora
