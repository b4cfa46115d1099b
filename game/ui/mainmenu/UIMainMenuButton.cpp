#include "game/ui/mainmenu/UIMainMenuButton.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "velora/audio/AudioController.h"
#include "velora/tween/RectTransformTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

namespace Velora {

void UIMainMenuButton::Start() {
    Engine::Button* button = buttonRef.Get();
    if (button == nullptr)
        return;
    const Engine::Ref<UIMainMenuButton> self(*this);
    // The handler outlives nothing it needs: once this button is gone it finds no target.
    button->onClick.Add([self] {
        if (UIMainMenuButton* target = self.Get())
            target->OnButtonClicked();
    });
}

void UIMainMenuButton::OnButtonClicked() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
}

void UIMainMenuButton::Show(bool immediately) {
    Slide(true, immediately);
}

void UIMainMenuButton::Hide(bool immediately) {
    Slide(false, immediately);
}

void UIMainMenuButton::Slide(bool in, bool immediately) {
    const bool running = showHideCase != nullptr && showHideCase->IsActive();
    // A slide is never restarted the same way; turning it back must not be ignored, or a button hidden
    // and shown again quickly would stay off screen.
    if (running && slidingIn == in)
        return;
    Engine::RectTransform* target = rect.Get();
    if (target == nullptr)
        return;
    TweenExtensions::KillActive(showHideCase);
    const float endX = in ? 0.0f : rectXPosBehindOfTheScreen;
    glm::vec2 position = target->AnchoredPosition();
    if (immediately) {
        target->SetAnchoredPosition({endX, position.y});
        return;
    }
    // A turned slide goes on from where the button is; a new one starts at the far end.
    if (!running) {
        position.x = in ? rectXPosBehindOfTheScreen : 0.0f;
        target->SetAnchoredPosition(position);
    }
    slidingIn = in;
    showHideCase =
        RectTransformTweenCases::DOAnchoredPosition(*target, glm::vec2(endX, position.y), showHideDuration)
            ->SetCurveEasing(in ? showButtonCurve : hideButtonCurve);
}

} // namespace Velora
