/*
 * Shows one short text at a time on a shared window and removes it with a fade. Initialise records
 * the window in run-wide state, where the static ShowMessage finds it and passes the message to
 * Show. Show sets the text, makes the window visible, queues a panel resize for the next frame and
 * starts the fade, whose completion hides the window. A new message or a tap kills the running
 * fade before starting its own. Deferred callbacks reach the window through a handle, so one that
 * fires after the window is gone does nothing.
 */
#include "velora/message/FloatingMessage.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"
#include "velora/tween/UITweenCases.h"

#include <string>

namespace Velora {

namespace {
struct FloatingMessageState {
    Engine::Ref<FloatingMessage> instance;
};

FloatingMessageState& Messages() {
    return Engine::RunState<FloatingMessageState>();
}
} // namespace

void FloatingMessage::Initialise() {
    // Set before the early return below, so a repeated call still makes this window the one in
    // use; the last window initialised wins.
    Messages().instance = Engine::Ref<FloatingMessage>(this);
    Engine::Text* text = floatingText.Get();
    if (text == nullptr || textButton)
        return;
    Engine::SceneObject& textObject = text->GetSceneObject();
    Engine::Button* button = textObject.GetComponent<Engine::Button>();
    if (button == nullptr)
        button = &textObject.AddComponent<Engine::Button>();
    // Once set, this stops a second Initialise from adding the click handler again.
    textButton = Engine::Ref<Engine::Button>(button);
    // The button may outlive the window (a template that puts them apart), so it holds a handle, not this.
    const Engine::Ref<FloatingMessage> self(this);
    button->onClick.Add([self] {
        if (FloatingMessage* window = self.Get())
            window->OnPanelClick();
    });
}

void FloatingMessage::ShowMessage(std::string_view message, float timeMultiplier) {
    if (FloatingMessage* window = Messages().instance.Get()) {
        window->Show(message, timeMultiplier);
        return;
    }
    Engine::Log::Info("[Floating Message]: " + std::string(message));
    Engine::Log::Error("[Floating Message]: ShowMessage() method has called, but module isn't initialized! "
                       "Add Floating Message module to Project Init Settings.");
}

FloatingMessage* FloatingMessage::Instance() {
    return Messages().instance.Get();
}

void FloatingMessage::OnPanelClick() {
    // The running fade would otherwise go on driving the alpha and hide the window on its own
    // schedule.
    TweenExtensions::KillActive(animationTweenCase);
    FadeOut(0.0f, CLICK_FADE_DURATION, false);
}

void FloatingMessage::OnDestroy() {
    TweenExtensions::KillActive(animationTweenCase);
    TweenExtensions::KillActive(resizeTweenCase);
    // Clears the entry just for the window in use; if another window has taken over since, that
    // one stays registered.
    if (Messages().instance.Get() == this)
        Messages().instance.Reset();
}

void FloatingMessage::Show(std::string_view message, float timeMultiplier) {
    // A fade left over from the previous message would hide the new one too early.
    TweenExtensions::KillActive(animationTweenCase);
    if (Engine::Text* text = floatingText.Get())
        text->SetText(std::string(message));

    // The text's size is known once it has been laid out with the new message, that is a frame later.
    TweenExtensions::KillActive(resizeTweenCase);
    const Engine::Ref<FloatingMessage> self(this);
    // Two messages within one frame end in a single resize, as the kill above drops the one queued
    // first.
    resizeTweenCase = Tween::NextFrame(
        [self] {
            if (FloatingMessage* window = self.Get())
                window->ResizePanel();
        },
        1, true);

    if (Engine::RectTransform* window = windowRectTransform.Get()) {
        window->GetSceneObject().SetActive(true);
        window->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    // An earlier fade leaves the alpha at zero or part way down, and the next message would be
    // shown faint or not at all without this reset.
    if (Engine::CanvasGroup* group = windowCanvasGroup.Get())
        group->SetAlpha(1.0f);

    // Both times are stretched: a multiplier of 2 gives 3 seconds at full opacity and a 1 second
    // fade, so the window is hidden after 4.
    FadeOut(SHOW_DURATION * timeMultiplier, FADE_DURATION * timeMultiplier, true);
}

void FloatingMessage::ResizePanel() {
    Engine::Text* text = floatingText.Get();
    Engine::Image* panel = panelImage.Get();
    if (text == nullptr || panel == nullptr)
        return;
    Engine::RectTransform& textRect = Engine::RectTransform::Of(text->GetSceneObject());
    Engine::RectTransform& panelRect = Engine::RectTransform::Of(panel->GetSceneObject());
    // The padding is the total added per axis, not per side: a text of 200 by 40 with padding 20
    // by 10 gives a panel of 220 by 50.
    panelRect.SetSizeDelta(text->PreferredSize() + panelPadding);
    // An anchored position is measured from the anchors, so the panel takes over the text's
    // anchors along with its position.
    panelRect.SetAnchors(textRect.AnchorMin(), textRect.AnchorMax());
    panelRect.SetAnchoredPosition(textRect.AnchoredPosition());
}

void FloatingMessage::FadeOut(float delay, float duration, bool unscaledTime) {
    const Engine::Ref<FloatingMessage> self(this);
    auto hide = [self] {
        if (FloatingMessage* window = self.Get())
            window->Hide();
    };
    Engine::CanvasGroup* group = windowCanvasGroup.Get();
    if (group == nullptr) {
        // With no group there is no alpha to fade, so the window stays as it is for the same total
        // time, 1.5 + 0.5 = 2 seconds at multiplier 1, and is then hidden.
        animationTweenCase = Tween::DelayedCall(delay + duration, hide, unscaledTime);
        return;
    }
    animationTweenCase = UITweenCases::DOFade(*group, 0.0f, duration, delay, unscaledTime)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete(hide);
}

void FloatingMessage::Hide() {
    if (Engine::RectTransform* window = windowRectTransform.Get())
        window->GetSceneObject().SetActive(false);
}

} // namespace Velora
