#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/tween/Ease.h"
#include "velora/ui/IOverlayPanel.h"

#include <memory>

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Velora {

class TweenCase;

/// An overlay that fades its whole canvas in and out through a group alpha.
class FadeOverlayPanel final : public Engine::Component, public IOverlayPanel {
public:
    /// Easing of the fade in (authored).
    Ease::Type showEasingType = Ease::Type::Linear;
    /// Easing of the fade out (authored).
    Ease::Type hideEasingType = Ease::Type::Linear;

    /// Takes the object's canvas and adds a transparent group alpha.
    void Initialise() override;
    /// Stops the running fade.
    void Clear() override;
    /// Fades the group alpha to 1.
    void Show(float duration, SimpleCallback onCompleted) override;
    /// Fades the group alpha to 0.
    void Hide(float duration, SimpleCallback onCompleted) override;
    /// Turns the canvas on or off.
    void SetState(bool state) override;

    /// The group whose alpha fades, once initialised.
    Engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup.Get(); }

private:
    void Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> tweenCase;
    Engine::Ref<Engine::Canvas> canvas;
};

} // namespace Velora
