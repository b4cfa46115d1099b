/*
 * Fades each button through the alpha of a CanvasGroup on its object. AddExtraComponents, called
 * from Init, fills canvasGroups in step with the panel's list, so the index that the shared column
 * routine passes to ShowElement and HideElement finds the right group. A button without a group is
 * switched on or off at once, with no tween.
 */
#include "velora/settings/SettingsFadeAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "velora/settings/SettingsButtonBase.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/UITweenCases.h"

#include <utility>

namespace Velora {

void SettingsFadeAnimation::AddExtraComponents() {
    // Cleared so that a repeated Init does not append a second set and break the match of indexes.
    canvasGroups.clear();
    const SettingsPanel* panel = GetSettingsPanel();
    if (panel == nullptr)
        return;
    for (const SettingsButtonInfo& info : panel->SettingsButtonsInfo()) {
        SettingsButtonBase* button = info.SettingsButton();
        if (button == nullptr) {
            // An empty entry still takes a slot: in a list of button, none, button, the last group
            // stays at index 2.
            canvasGroups.emplace_back();
            continue;
        }
        Engine::SceneObject& object = button->GetSceneObject();
        Engine::CanvasGroup* group = object.GetComponent<Engine::CanvasGroup>();
        if (group == nullptr)
            group = &object.AddComponent<Engine::CanvasGroup>();
        // Transparent from the start, until ShowElement fades it in.
        group->SetAlpha(0.0f);
        canvasGroups.emplace_back(group);
    }
}

Engine::Routine SettingsFadeAnimation::Show(AnimationCallback callback) {
    return RunColumn(true, initialDelay, elementDelay, std::move(callback));
}

Engine::Routine SettingsFadeAnimation::Hide(AnimationCallback callback) {
    return RunColumn(false, initialDelay, elementDelay, std::move(callback));
}

Engine::CanvasGroup* SettingsFadeAnimation::GroupOf(size_t index) const {
    return index < canvasGroups.size() ? canvasGroups[index].Get() : nullptr;
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::ShowElement(size_t index, SettingsButtonBase& button,
                                                              glm::vec2 position) {
    if (Engine::RectTransform* rect = button.RectTransform())
        rect->SetAnchoredPosition(position);
    button.GetSceneObject().SetActive(true);
    Engine::CanvasGroup* group = GroupOf(index);
    if (group == nullptr)
        return nullptr;
    // Starts from zero even when an interrupted fade left the alpha partway.
    group->SetAlpha(0.0f);
    return UITweenCases::DOFade(*group, 1.0f, elementFadeDuration)->SetEasing(showEasing);
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::HideElement(size_t index, SettingsButtonBase& button,
                                                              glm::vec2 /*position*/) {
    Engine::CanvasGroup* group = GroupOf(index);
    if (group == nullptr) {
        // With no tween to complete, the button has to be deactivated here.
        button.GetSceneObject().SetActive(false);
        return nullptr;
    }
    // The button stays active while it fades and is deactivated on completion. A killed tween
    // never completes, so a fold that is cut short leaves the button active.
    return UITweenCases::DOFade(*group, 0.0f, elementFadeDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(DeactivateWhenDone(button));
}

} // namespace Velora
