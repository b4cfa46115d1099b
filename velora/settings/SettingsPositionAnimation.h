#pragma once

#include "velora/settings/SettingsAnimation.h"
#include "velora/tween/Ease.h"

namespace Velora {

/// The column slides in from the side: each button starts offsetPosition along x from its place.
class SettingsPositionAnimation : public SettingsAnimation {
public:
    float initialDelay = 0.0f;
    float elementDelay = 0.1f;
    float elementMovementDuration = 0.3f;
    /// Distance along x between a button's place and where it slides from and to.
    float offsetPosition = 200.0f;
    Ease::Type showEasing = Ease::Type::CubicOut;
    Ease::Type hideEasing = Ease::Type::CubicIn;

    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

protected:
    std::shared_ptr<TweenCase> ShowElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;
    std::shared_ptr<TweenCase> HideElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;
};

} // namespace Velora
