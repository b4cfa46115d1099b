/*
 * Gives the template's root an AdDummyController and nothing else, so the canvas contents are left
 * to that component.
 */
#include "content/templates/AdDummyCanvasTemplate.h"

#include "engine/scene/SceneObject.h"
#include "velora/ads/AdDummyController.h"

namespace Velora::Tidewatch::Content {

Engine::Template AdDummyCanvasTemplate() {
    return {"AdDummyCanvas", [](Engine::SceneObject& root) { root.AddComponent<AdDummyController>(); }};
}

} // namespace Velora::Tidewatch::Content
