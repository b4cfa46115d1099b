/*
 * Compares width over height with 9:16: 0.75 is wide, exactly 0.5625 is not.
 */
#include "velora/ui/UIUtils.h"

#include "engine/render/Camera.h"

namespace Velora {

bool UIUtils::IsWideScreen(const Engine::Camera& camera) {
    return IsWideScreen(camera.Aspect());
}

bool UIUtils::IsWideScreen(float aspectRatio) {
    return aspectRatio > PHONE_ASPECT_RATIO;
}

} // namespace Velora
