#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "velora/settings/SettingsButtonBase.h"

#include <functional>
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
    /// While on screen, the image follows the stored setting: another switch of the same setting (the
    /// main menu's) may change it.
    void OnEnable() override;
    void OnDisable() override;

    virtual bool StoredState() const = 0;
    virtual void StoreState(bool on) = 0;
    /// Calls changed whenever the stored setting changes, until Unwatch.
    virtual Engine::HandlerId Watch(std::function<void()> changed) = 0;
    virtual void Unwatch(Engine::HandlerId handler) = 0;

private:
    void ShowState();

    bool isActive = false;
    Engine::HandlerId watchHandler = 0;
};

} // namespace Velora
