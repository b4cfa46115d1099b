/*
 * Grows the column's buttons from nothing and shrinks them back, through the same RunColumn call
 * with opposite direction flags. Each element method builds one button's scale tween, and a fold
 * deactivates the button when its tween completes.
 */
#include "velora/settings/SettingsScaleAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/settings/SettingsButtonBase.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <utility>

namespace Velora {

Engine::Routine SettingsScaleAnimation::Show(AnimationCallback callback) {
    return RunColumn(true, initialDelay, elementDelay, std::move(callback));
}

Engine::Routine SettingsScaleAnimation::Hide(AnimationCallback callback) {
    return RunColumn(false, initialDelay, elementDelay, std::move(callback));
}

std::shared_ptr<TweenCase> SettingsScaleAnimation::ShowElement(size_t /*index*/, SettingsButtonBase& button,
                                                               glm::vec2 position) {
    Engine::SceneObject& object = button.GetSceneObject();
    object.SetActive(true);
    // Only the placing needs a rect; a button without one still scales.
    if (Engine::RectTransform* rect = button.RectTransform())
        rect->SetAnchoredPosition(position);
    // Growth has to begin at 0 even when a stopped fold left the button part way, say at 0.4.
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));
    return TransformTweenCases::DOScale(object, 1.0f, elementMovementDuration)->SetEasing(showEasing);
}

std::shared_ptr<TweenCase> SettingsScaleAnimation::HideElement(size_t /*index*/, SettingsButtonBase& button,
                                                               glm::vec2 /*position*/) {
    return TransformTweenCases::DOScale(button.GetSceneObject(), 0.0f, elementMovementDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(DeactivateWhenDone(button));
}

} // namespace Velora
