/*
 * Slides the column's buttons sideways between their places and a point offsetPosition along x
 * from them. Show and Hide pass the same delays to RunColumn and differ only in the direction
 * flag, while ShowElement and HideElement each build the tween of one button, or return null for a
 * button without a rect.
 */
#include "velora/settings/SettingsPositionAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/settings/SettingsButtonBase.h"
#include "velora/tween/RectTransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <utility>

namespace Velora {

Engine::Routine SettingsPositionAnimation::Show(AnimationCallback callback) {
    return RunColumn(true, initialDelay, elementDelay, std::move(callback));
}

Engine::Routine SettingsPositionAnimation::Hide(AnimationCallback callback) {
    return RunColumn(false, initialDelay, elementDelay, std::move(callback));
}

std::shared_ptr<TweenCase>
SettingsPositionAnimation::ShowElement(size_t /*index*/, SettingsButtonBase& button, glm::vec2 position) {
    Engine::RectTransform* rect = button.RectTransform();
    if (rect == nullptr)
        return nullptr;
    // Moved aside before activation, so the button does not appear at its final place first. With
    // a place of (50, -120) and an offset of 200 it starts at (250, -120).
    rect->SetAnchoredPosition(position + glm::vec2(offsetPosition, 0.0f));
    button.GetSceneObject().SetActive(true);
    return RectTransformTweenCases::DOAnchoredPosition(*rect, position, elementMovementDuration)
        ->SetEasing(showEasing);
}

std::shared_ptr<TweenCase>
SettingsPositionAnimation::HideElement(size_t /*index*/, SettingsButtonBase& button, glm::vec2 position) {
    Engine::RectTransform* rect = button.RectTransform();
    if (rect == nullptr)
        return nullptr;
    return RectTransformTweenCases::DOAnchoredPosition(*rect, position + glm::vec2(offsetPosition, 0.0f),
                                                       elementMovementDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(DeactivateWhenDone(button));
}

} // namespace Velora
