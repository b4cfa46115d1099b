#pragma once

#include "engine/scene/Ref.h"
#include "velora/ui/UIPage.h"

#include <memory>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Velora {

class TweenCase;
class UIFastForwardButton;
class UIMainMenuButton;

/// The play HUD: the skip, hint and undo buttons, which fade while a path is drawn, the fast-forward switch
/// while the boat sails, and the tutorial hand of the first level.
class UIGame : public UIPage {
public:
    /// The skip-level button (by rewarded video) and the undo button.
    Engine::Ref<UIMainMenuButton> skipButton;
    Engine::Ref<UIMainMenuButton> undoButton;
    /// The fast-forward switch, on screen only while the boat sails.
    Engine::Ref<UIFastForwardButton> fastForwardButton;
    /// Group alpha of the skip button.
    Engine::Ref<Engine::CanvasGroup> skipButtonGroup;
    /// The hint button (by rewarded video, then free on the same level), and its group alpha.
    Engine::Ref<UIMainMenuButton> hintButton;
    Engine::Ref<Engine::CanvasGroup> hintButtonGroup;
    /// The badge that says the hint costs a video.
    Engine::Ref<Engine::SceneObject> hintVideoBadge;
    /// Group alpha of the undo button.
    Engine::Ref<Engine::CanvasGroup> undoButtonGroup;
    /// The hand that shows the first stroke.
    Engine::Ref<Engine::SceneObject> tutorialHand;

    /// Nothing to set up.
    void Initialise() override;
    /// Shows the tutorial hand on the first level only; open at once.
    void PlayShowAnimation() override;
    /// Closes 0.3 s later; hidden again while it closes, the one close already booked stands.
    void PlayHideAnimation() override;

    /// Hides the tutorial hand.
    void HideTutorial();
    /// True while the undo button is not fully opaque.
    bool AreButtonsFaded() const;
    /// Shows the hint button only where the level has a proven stroke.
    void SetHintAvailable(bool available);
    /// Shows the hint's video badge only while the hint still costs a video.
    void SetHintPaid(bool paid);
    /// Fades the buttons to alpha 0.3 over 0.25 s.
    void FadeButtons();
    /// Fades the buttons back to alpha 1 over 0.25 s.
    void UnfadeButtons();

    /// Slides the fast-forward switch in, or out.
    void ShowFastForward();
    void HideFastForward();

    /// Displayed, but its booked close not yet come: a show now would be ignored.
    bool IsClosing() const;

    /// How long the page takes to close, in seconds.
    float HiddenPageDelay() const { return hiddenPageDelay; }

private:
    void FadeTo(float alpha);

    float hiddenPageDelay = 0.0f;
    bool fastForwardShown = false;
    std::shared_ptr<TweenCase> skipButtonTween;
    std::shared_ptr<TweenCase> undoButtonTween;
    std::shared_ptr<TweenCase> hintButtonTween;
    std::shared_ptr<TweenCase> closeCall;
};

} // namespace Velora
