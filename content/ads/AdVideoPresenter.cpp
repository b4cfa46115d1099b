/*
 * Connects the ad network to the panel. Install registers Present as the presenter, and each call
 * to Present spawns a new panel from the template and hands it the video's length and the finish
 * callback.
 */
#include "content/ads/AdVideoPresenter.h"

#include "content/ads/AdVideoPanel.h"
#include "content/templates/AdVideoPanelTemplate.h"
#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Velora::Tidewatch::Content {

void AdVideoPresenter::Install() {
    Engine::MobileAds::SetPresenter(&AdVideoPresenter::Present);
}

void AdVideoPresenter::Present(const Engine::AdPresentation& presentation,
                               Engine::AdPresentation::Finish finish) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        Engine::Log::Warning("[AdVideo]: no runtime to show the video in");
        // No panel will exist to answer, so the callback is answered here.
        finish({false, false});
        return;
    }
    // Kept across scene loads: the video stays until the player leaves it.
    Engine::SceneObject& root = runtime->Scenes().PersistentScene().Instantiate(AdVideoPanelTemplate());
    // The template must carry an AdVideoPanel on its root object, as the result is used without a
    // check.
    root.GetComponent<AdVideoPanel>()->Play(presentation.durationSeconds, std::move(finish));
}

} // namespace Velora::Tidewatch::Content
