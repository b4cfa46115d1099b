#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
} // namespace Engine

namespace Velora {

/// A menu button that switches a stored setting on and off and shows which it is.
class UIMainMenuToggle : public UIMainMenuButton {
public:
    Engine::Ref<Engine::Image> stateImage;
    std::shared_ptr<const Engine::Sprite> enabledStateSprite;
    std::shared_ptr<const Engine::Sprite> disabledStateSprite;

    /// The stored setting.
    virtual bool IsStateActive() const = 0;
    virtual void SetIsStateActive(bool value) = 0;

    /// The button sound, then the setting flips and the image follows it.
    void OnButtonClicked() override;

protected:
    /// Shows the stored state from the first frame on and, while on screen, follows the stored setting:
    /// another switch of the same setting (the settings column's) may change it.
    void OnEnable() override;
    void OnDisable() override;

    /// Calls changed whenever the stored setting changes, until Unwatch.
    virtual Engine::HandlerId Watch(std::function<void()> changed) = 0;
    virtual void Unwatch(Engine::HandlerId handler) = 0;

private:
    void ShowState(bool active);

    Engine::HandlerId watchHandler = 0;
};

} // namespace Velora
