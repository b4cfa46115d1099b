#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velora {

class SettingsPanel;

/// A small button of the settings panel's column. The button's own click (an Engine::Button on the same
/// object) calls OnClick; a button that reports itself inactive takes no place in the column.
class SettingsButtonBase : public Engine::Component {
public:
    /// False keeps the button out of the column.
    virtual bool IsActive() = 0;
    /// What a tap on the button does.
    virtual void OnClick() = 0;

    /// Stores the button's place in the panel's list and the panel, and takes its own rectangle.
    void Init(int32_t index, SettingsPanel& settingsPanel);

    /// Place in the panel's list; -1 before Init.
    int32_t Index() const { return index; }
    /// The panel, or null before Init or once it is gone.
    SettingsPanel* GetSettingsPanel() const { return settingsPanel.Get(); }
    /// The button's rectangle, or null before Init or when it has none.
    Engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

protected:
    void OnCreated() override;

    /// The button sound of the sound set.
    static void PlayButtonSound();

private:
    int32_t index = -1;
    Engine::Ref<SettingsPanel> settingsPanel;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

} // namespace Velora
