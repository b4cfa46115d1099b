#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "velora/settings/SettingsButtonBase.h"

#include <memory>

namespace Engine {
class Image;
} // namespace Engine

namespace Velora {

/// The sound switch of the settings column: full volume or silence, stored by the audio controller.
class SettingsSoundToggleButton : public SettingsButtonBase {
public:
    Engine::Ref<Engine::Image> imageRef;
    std::shared_ptr<const Engine::Sprite> activeSprite;
    std::shared_ptr<const Engine::Sprite> disableSprite;

    /// Sound is on, as the button shows it.
    bool IsStateOn() const { return isActive; }

    bool IsActive() override { return true; }
    /// Flips the switch: the image and the volume (1 or 0) follow; then the button sound.
    void OnClick() override;

protected:
    /// Takes the stored volume each time the button comes into view: another switch (the main menu's)
    /// may have changed it meanwhile.
    void OnEnable() override;

private:
    void ShowState();

    bool isActive = false;
};

} // namespace Velora
