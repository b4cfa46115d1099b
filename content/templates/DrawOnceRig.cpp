/*
 * Counts its updates and switches its own object off on the third.
 */
#include "content/templates/DrawOnceRig.h"

#include "engine/scene/SceneObject.h"

namespace Velora::Tidewatch::Content {

void DrawOnceRig::Update() {
    if (++frames > LIVE_FRAMES)
        GetSceneObject().SetActive(false);
}

} // namespace Velora::Tidewatch::Content
