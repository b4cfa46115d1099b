#pragma once

#include "engine/math/MathUtils.h"
#include "engine/ui/Graphic.h"
#include "velora/ui/DoTween.h"

namespace Velora {

/// Animates the colour of a graphic on the same object, all four channels.
class DoColorTween final : public DoTween<Engine::Graphic, Engine::Color> {
protected:
    Engine::Color TargetValue() override;
    void SetTargetValue(const Engine::Color& value) override;
    std::shared_ptr<TweenCase> StartTween(Engine::Graphic& component, const Engine::Color& to,
                                          float time) override;
};

} // namespace Velora
