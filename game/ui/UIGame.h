#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Velora {

class TweenCase;

/// The play HUD: the skip and undo buttons, which fade while a path is drawn, and the tutorial hand of
/// the first level.
class UIGame : public Engine::Component {
public:
    /// Group alpha of the skip button.
    Engine::Ref<Engine::CanvasGroup> skipButtonGroup;
    /// Group alpha of the undo button.
    Engine::Ref<Engine::CanvasGroup> undoButtonGroup;
    /// The hand that shows the first stroke.
    Engine::Ref<Engine::SceneObject> tutorialHand;

    /// Hides the tutorial hand.
    void HideTutorial();
    /// True while the undo button is not fully opaque.
    bool AreButtonsFaded() const;
    /// Fades both buttons to alpha 0.3 over 0.25 s.
    void FadeButtons();
    /// Fades both buttons back to alpha 1 over 0.25 s.
    void UnfadeButtons();

    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    void FadeTo(float alpha);

    std::shared_ptr<TweenCase> skipButtonTween;
    std::shared_ptr<TweenCase> undoButtonTween;
    bool isPageDisplayed = false;
};

} // namespace Velora
