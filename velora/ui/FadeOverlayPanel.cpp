/*
 * Fades a canvas through a group alpha, with separate easings for showing and hiding. Initialise
 * looks up the canvas and adds the group; Show and Hide then share Fade, which replaces the stored
 * case each time.
 */
#include "velora/ui/FadeOverlayPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"
#include "velora/tween/UITweenCases.h"

namespace Velora {

void FadeOverlayPanel::Initialise() {
    // If the object has no canvas the reference stays null and SetState does nothing, while fading
    // still works through the group.
    canvas = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
    Engine::CanvasGroup& group = GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
}

void FadeOverlayPanel::Clear() {
    TweenExtensions::KillActive(tweenCase);
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(state);
}

void FadeOverlayPanel::Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    // Ends the previous fade even when the group is gone, so no older case keeps writing the
    // alpha.
    TweenExtensions::KillActive(tweenCase);
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        // Not initialised: nothing to fade, and nobody is left waiting.
        if (onCompleted)
            onCompleted();
        return;
    }
    // Runs without delay and in unscaled time, so a slowed or paused game does not hold up the
    // transition.
    tweenCase = UITweenCases::DOFade(*group, alpha, duration, 0.0f, true)->SetEasing(easing);
    tweenCase->OnComplete(std::move(onCompleted));
}

} // namespace Velora
