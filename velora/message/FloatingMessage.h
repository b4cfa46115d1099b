#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Velora {

class TweenCase;

/// The short message window of the system canvas: a text on a panel sized to it, shown for a moment and
/// faded out, or dismissed by a tap. One window is in use at a time, reachable class-wide.
class FloatingMessage : public Engine::Component {
public:
    /// Seconds of unscaled time a message stays at full opacity, per unit of the time multiplier.
    static constexpr float SHOW_DURATION = 1.5f;
    /// Seconds of unscaled time its fade out takes, per unit of the time multiplier.
    static constexpr float FADE_DURATION = 0.5f;
    /// Seconds the fade out after a tap takes.
    static constexpr float CLICK_FADE_DURATION = 0.3f;

    /// Becomes the window in use; a tap on the message text dismisses it.
    void Initialise();

    /// Shows a short message; timeMultiplier stretches how long it stays. Without a window in use the
    /// message is only logged.
    static void ShowMessage(std::string_view message, float timeMultiplier);
    /// The window in use, or null.
    static FloatingMessage* Instance();

    /// Fades the window out quickly and hides it.
    void OnPanelClick();

    /// The window: shown and hidden as a whole, at full opacity and scale 1 when shown.
    Engine::Ref<Engine::RectTransform> windowRectTransform;
    Engine::Ref<Engine::CanvasGroup> windowCanvasGroup;
    Engine::Ref<Engine::Text> floatingText;
    /// Sized to the text, plus panelPadding, on the next frame after a message is set.
    Engine::Ref<Engine::Image> panelImage;
    glm::vec2 panelPadding{0.0f};

protected:
    void OnDestroy() override;

private:
    void Show(std::string_view message, float timeMultiplier);
    void ResizePanel();
    void FadeOut(float delay, float duration, bool unscaledTime);
    void Hide();

    std::shared_ptr<TweenCase> animationTweenCase;
    std::shared_ptr<TweenCase> resizeTweenCase;
    Engine::Ref<Engine::Button> textButton;
};

} // namespace Velora
