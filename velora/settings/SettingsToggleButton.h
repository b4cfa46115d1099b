#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "velora/settings/SettingsButtonBase.h"

#include <memory>

namespace Engine {
class Image;
} // namespace Engine

namespace Velora {

/// A switch of the settings column: one of two pictures for a stored on/off setting.
class SettingsToggleButton : public SettingsButtonBase {
public:
    Engine::Ref<Engine::Image> imageRef;
    std::shared_ptr<const Engine::Sprite> activeSprite;
    std::shared_ptr<const Engine::Sprite> disableSprite;

    /// The setting is on, as the button shows it.
    bool IsStateOn() const { return isActive; }

    bool IsActive() override { return true; }
    /// Flips the switch: the image and the stored setting follow; then the button sound.
    void OnClick() override;

protected:
    /// Takes the stored setting each time the button comes into view: another switch (the main menu's)
    /// may have changed it meanwhile.
    void OnEnable() override;

    virtual bool StoredState() const = 0;
    virtual void StoreState(bool on) = 0;

private:
    void ShowState();

    bool isActive = false;
};

} // namespace Velora
