/*
 * Ties a settings button to its panel and to the click of the Engine::Button beside it. OnCreated
 * hooks up the click, while Init separately supplies the index, panel and rectangle.
 */
#include "velora/settings/SettingsButtonBase.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "velora/audio/AudioController.h"
#include "velora/settings/SettingsPanel.h"

namespace Velora {

void SettingsButtonBase::Init(int32_t buttonIndex, SettingsPanel& panel) {
    index = buttonIndex;
    settingsPanel = Engine::Ref<SettingsPanel>(panel);
    rectTransform =
        Engine::Ref<Engine::RectTransform>(GetSceneObject().GetComponent<Engine::RectTransform>());
}

void SettingsButtonBase::OnCreated() {
    Engine::Button* button = GetSceneObject().GetComponent<Engine::Button>();
    // Without an Engine::Button no handler is added, so no click reaches OnClick from here.
    if (button == nullptr)
        return;
    // The handler checks this handle on each click and does nothing once the component is gone.
    const Engine::Ref<SettingsButtonBase> self(*this);
    // The button lives on the same object and goes with it.
    button->onClick.Add([self] {
        if (SettingsButtonBase* target = self.Get())
            target->OnClick();
    });
}

void SettingsButtonBase::PlayButtonSound() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
}

} // namespace Velora
