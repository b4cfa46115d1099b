/*
 * Declares the scaling variant of the column animation: timings and easings are public settings,
 * and the overrides supply one tween per button.
 */
#pragma once

#include "velora/settings/SettingsAnimation.h"
#include "velora/tween/Ease.h"

namespace Velora {

/// The column grows from nothing: each button scales from 0 to 1 in its place.
class SettingsScaleAnimation : public SettingsAnimation {
public:
    float initialDelay = 0.0f;
    float elementDelay = 0.1f;
    float elementMovementDuration = 0.3f;
    // Back easings overshoot: on showing, the button swells slightly past 1 before settling, and
    // on hiding it swells first and then shrinks.
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;

    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

protected:
    std::shared_ptr<TweenCase> ShowElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;
    std::shared_ptr<TweenCase> HideElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;
};

} // namespace Velora
