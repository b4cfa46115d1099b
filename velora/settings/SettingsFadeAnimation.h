#pragma once

#include "engine/scene/Ref.h"
#include "velora/settings/SettingsAnimation.h"
#include "velora/tween/Ease.h"

#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Velora {

/// The column fades in: each button's group alpha goes from 0 to 1 in its place.
class SettingsFadeAnimation : public SettingsAnimation {
public:
    float initialDelay = 0.0f;
    float elementDelay = 0.1f;
    float elementFadeDuration = 0.3f;
    Ease::Type showEasing = Ease::Type::Linear;
    Ease::Type hideEasing = Ease::Type::Linear;

    /// Gives every button a group alpha (its own when it has one) at 0, kept in panel order.
    void AddExtraComponents() override;
    Engine::Routine Show(AnimationCallback callback) override;
    Engine::Routine Hide(AnimationCallback callback) override;

    /// The buttons' group alphas in panel order; an empty entry for an empty list entry.
    const std::vector<Engine::Ref<Engine::CanvasGroup>>& CanvasGroups() const { return canvasGroups; }

protected:
    std::shared_ptr<TweenCase> ShowElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;
    std::shared_ptr<TweenCase> HideElement(size_t index, SettingsButtonBase& button,
                                           glm::vec2 position) override;

private:
    Engine::CanvasGroup* GroupOf(size_t index) const;

    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
};

} // namespace Velora
