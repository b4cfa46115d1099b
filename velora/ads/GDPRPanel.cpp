/*
 * Holds the loading open until the player answers the consent question. Init stores the task,
 * lifts the panel above the loading screen and shows it; the answer is then recorded and the task
 * completed. The link buttons leave both panel and task as they are.
 */
#include "velora/ads/GDPRPanel.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "velora/ads/AdsManager.h"
#include "velora/loading/LoadingGraphics.h"

#include <string>

namespace Velora {

namespace {
void OpenLink(std::string AdsSettings::*link) {
    const std::shared_ptr<const AdsSettings> settings = AdsManager::Settings();
    if (settings)
        Engine::Runtime::Get().GetPlatform().OpenURL((*settings).*link);
}
} // namespace

void GDPRPanel::Init(std::weak_ptr<LoadingTask> loadingTask) {
    task = std::move(loadingTask);
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetSceneObject());
    // The loading waits for the answer while its screen catches every touch: the panel has to be above it.
    if (Engine::Canvas* canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>();
        canvas != nullptr && canvas->SortingOrder() <= LoadingGraphics::SORTING_ORDER)
        canvas->SetSortingOrder(LoadingGraphics::SORTING_ORDER + 1);
    GetSceneObject().SetActive(true);
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    if (answered)
        return;
    // Set before anything is called, so a second press or a call made from within CompleteTask
    // returns at once.
    answered = true;
    // Recorded before the task completes, so the loading that follows starts with the choice made.
    AdsManager::SetGDPR(state);
    GetSceneObject().SetActive(false);
    if (std::shared_ptr<LoadingTask> owner = task.lock())
        owner->CompleteTask();
}

void GDPRPanel::OpenTermsOfUse() {
    OpenLink(&AdsSettings::termsOfUseLink);
}

void GDPRPanel::OpenPrivacyPolicy() {
    OpenLink(&AdsSettings::privacyLink);
}

} // namespace Velora
