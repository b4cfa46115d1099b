/*
 * Runs the button column as a routine: RunColumn starts Column, which asks the derived kind's
 * ShowElement or HideElement for each tween and stores it through KeepElementTween. The stored
 * tweens are indexed by place in the panel's list, and KillElementTweens stops them from outside.
 * Init has to come first, because without a panel Column starts no tween and goes on to the
 * callback.
 */
#include "velora/settings/SettingsAnimation.h"

#include "engine/scene/SceneObject.h"
#include "velora/settings/SettingsButtonBase.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

#include <utility>

namespace Velora {

// The panel is stored first because an override of AddExtraComponents may look it up through
// GetSettingsPanel.
void SettingsAnimation::Init(SettingsPanel& panel) {
    settingsPanel = Engine::Ref<SettingsPanel>(panel);
    AddExtraComponents();
}

void SettingsAnimation::KillElementTweens() {
    TweenExtensions::KillActive(elementTweens);
}

Engine::Routine SettingsAnimation::RunColumn(bool show, float initialDelay, float elementDelay,
                                             AnimationCallback callback) {
    return Column(Engine::Ref<SettingsAnimation>(*this), show, initialDelay, elementDelay,
                  std::move(callback));
}

// Static, with handles only: the panel hosts the routine, and the animation or the buttons may be gone
// by the time it resumes.
Engine::Routine SettingsAnimation::Column(Engine::Ref<SettingsAnimation> self, bool show, float initialDelay,
                                          float elementDelay, AnimationCallback callback) {
    co_await Engine::WaitForSeconds{initialDelay};
    std::shared_ptr<TweenCase> last;
    for (size_t step = 0;; ++step) {
        // Looked up again after each wait, since either object may be gone by then. Leaving the
        // loop still leads to the callback.
        SettingsAnimation* animation = self.Get();
        SettingsPanel* panel = animation != nullptr ? animation->settingsPanel.Get() : nullptr;
        if (panel == nullptr)
            break;
        const std::vector<SettingsButtonInfo>& buttons = panel->SettingsButtonsInfo();
        if (step >= buttons.size())
            break;
        // With three buttons, showing visits 0, 1, 2 and hiding visits 2, 1, 0.
        const size_t index = show ? step : buttons.size() - 1 - step;
        SettingsButtonBase* button = buttons[index].SettingsButton();
        // Skipped before the delay, so an absent or inactive button leaves no pause in the
        // sequence.
        if (button == nullptr || !button->IsActive())
            continue;
        const std::vector<glm::vec2>& positions = panel->ButtonPositions();
        const glm::vec2 position = index < positions.size() ? positions[index] : glm::vec2(0.0f);
        std::shared_ptr<TweenCase> started = show ? animation->ShowElement(index, *button, position)
                                                  : animation->HideElement(index, *button, position);
        // A null tween leaves last at an earlier button's tween, which the final wait then
        // follows.
        if (started != nullptr)
            last = animation->KeepElementTween(index, std::move(started));
        co_await Engine::WaitForSeconds{elementDelay};
    }
    // A killed tween never completes: waiting for its completion would hold the column for good.
    while (last != nullptr && last->IsActive())
        co_await Engine::NextFrame{};
    if (callback)
        callback();
}

// Hiding starts at the highest index, so the list may have to grow at once: index 3 in an empty
// list makes four slots, three of them null. The returned reference points into the vector and
// holds only until it is resized; Column copies it.
const std::shared_ptr<TweenCase>& SettingsAnimation::KeepElementTween(size_t index,
                                                                      std::shared_ptr<TweenCase> tween) {
    if (elementTweens.size() <= index)
        elementTweens.resize(index + 1);
    TweenExtensions::KillActive(elementTweens[index]);
    elementTweens[index] = std::move(tween);
    return elementTweens[index];
}

// Captures a handle rather than the button, which may be destroyed while its tween still runs.
std::function<void()> SettingsAnimation::DeactivateWhenDone(SettingsButtonBase& button) {
    return [object = Engine::Ref<Engine::SceneObject>(button.GetSceneObject())] {
        if (Engine::SceneObject* target = object.Get())
            target->SetActive(false);
    };
}

} // namespace Velora
