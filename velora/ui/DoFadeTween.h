#pragma once

#include "engine/ui/CanvasGroup.h"
#include "velora/ui/DoTween.h"

namespace Velora {

/// Animates the alpha of a group on the same object.
class DoFadeTween final : public DoTween<Engine::CanvasGroup, float> {
protected:
    float TargetValue() override;
    void SetTargetValue(const float& value) override;
    std::shared_ptr<TweenCase> StartTween(Engine::CanvasGroup& component, const float& to,
                                          float time) override;
};

} // namespace Velora
