/*
 * Puts the consent panel on screen and leaves the task open until the panel completes it.
 */
#include "velora/ads/GDPRLoadingTask.h"

#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "velora/ads/GDPRPanel.h"

namespace Velora {

void GDPRLoadingTask::StartTask() {
    GDPRPanel* panel = nullptr;
    if (gdprTemplate.IsSet()) {
        Engine::SceneObject& object =
            Engine::Instantiate(gdprTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        panel = object.GetComponentInChildren<GDPRPanel>(true);
    }
    if (panel == nullptr) {
        Engine::Log::Error("[AdsManager]: GDPR panel can't be null!");
        CompleteTask();
        return;
    }
    // A weak reference keeps the panel from owning the task; it would be empty if no shared_ptr
    // held the task.
    panel->Init(weak_from_this());
}

} // namespace Velora
