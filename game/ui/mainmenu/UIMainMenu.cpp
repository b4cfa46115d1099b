/*
 * Runs the waiting menu. A show starts the label's pop and the buttons' slides and reports the
 * page open in the same call, while a hide reports it closed only after a delay that leaves the
 * buttons time to slide out. One field, tapToPlayPingPong, holds whichever label tween was started
 * last, so each new label state first kills the one before it. A press raises OnTapToPlay unless
 * it lands on a button inside the page.
 */
#include "game/ui/mainmenu/UIMainMenu.h"

#include "engine/input/EventSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/UIController.h"

namespace Velora {

namespace {
void ShowButton(const Engine::Ref<UIMainMenuButton>& button) {
    if (UIMainMenuButton* b = button.Get())
        b->Show(false);
}

void HideButton(const Engine::Ref<UIMainMenuButton>& button) {
    if (UIMainMenuButton* b = button.Get())
        b->Hide(false);
}
} // namespace

void UIMainMenu::Initialise() {
    uiPersistent = UIController::GetPage<Tidewatch::UIPersistent>();
    if (Engine::RectTransform* area = safeArea.Get())
        NotchSaveArea::RegisterRectTransform(*area);
}

void UIMainMenu::PlayShowAnimation() {
    ShowTapToPlay(false);
    ShowButton(storeButton);
    ShowButton(levelMapButton);
    ShowButton(vibrationButton);
    ShowButton(soundButton);
    if (Tidewatch::UIPersistent* persistent = uiPersistent.Get())
        persistent->ShowCoins();
    UIController::OnPageOpened(*this);
}

void UIMainMenu::PlayHideAnimation() {
    // Hidden again while closing: the one close already booked stands. A second one would close the page
    // again once it has been shown anew.
    if (closeCall != nullptr && closeCall->IsActive())
        return;
    HideTapToPlayText(true);
    HideButton(vibrationButton);
    HideButton(storeButton);
    HideButton(levelMapButton);
    HideButton(soundButton);
    // The page may be gone before the delay ends; the call then finds no target and reports
    // nothing.
    const Engine::Ref<UIMainMenu> self(*this);
    closeCall = Tween::DelayedCall(HIDDEN_PAGE_DELAY, [self] {
        if (UIMainMenu* page = self.Get())
            UIController::OnPageClosed(*page);
    });
}

void UIMainMenu::ShowTapToPlay(bool immediately) {
    // Stops a running pop or pulse first, or two tweens would write the same scale.
    TweenExtensions::KillActive(tapToPlayPingPong);
    Engine::RectTransform* label = tapToPlayRect.Get();
    if (label == nullptr)
        return;
    if (immediately) {
        label->GetTransform().SetLocalScale(glm::vec3(1.0f));
        StartPulse();
        return;
    }
    // Grows from 0 to 1.2 in 0.35 s and settles to 1 in 0.2 s; the pulse takes over from there.
    label->GetTransform().SetLocalScale(glm::vec3(0.0f));
    const Engine::Ref<UIMainMenu> self(*this);
    // The pop is kept as the running case too, so that a hide during it stops it.
    tapToPlayPingPong = TransformTweenCases::DOPushScale(label->GetSceneObject(), 1.2f, 1.0f, 0.35f, 0.2f,
                                                         Ease::Type::CubicOut, Ease::Type::CubicIn)
                            ->OnComplete([self] {
                                if (UIMainMenu* menu = self.Get())
                                    menu->StartPulse();
                            });
}

void UIMainMenu::StartPulse() {
    // Takes the finished pop's place in the field, so that the next show or hide stops the pulse.
    if (Engine::RectTransform* label = tapToPlayRect.Get())
        tapToPlayPingPong = TransformTweenCases::DOPingPongScale(
            label->GetSceneObject(), 1.0f, 1.05f, 0.9f, Ease::Type::QuadIn, Ease::Type::QuadOut, 0.0f, true);
}

void UIMainMenu::HideTapToPlayText(bool immediately) {
    TweenExtensions::KillActive(tapToPlayPingPong);
    Engine::RectTransform* label = tapToPlayRect.Get();
    if (label == nullptr)
        return;
    if (immediately) {
        label->GetTransform().SetLocalScale(glm::vec3(0.0f));
        return;
    }
    tapToPlayPingPong = TransformTweenCases::DOPushScale(label->GetSceneObject(), 1.2f, 0.0f, 0.2f, 0.35f,
                                                         Ease::Type::CubicOut, Ease::Type::CubicIn);
}

// Climbs from the topmost graphic under the point through its parents. A Button met before the
// page's own object makes it a control, so a press on an icon inside a button counts as the
// button. Hitting nothing, reaching the page or running out of parents gives false.
bool UIMainMenu::IsOnControl(glm::vec2 screenPoint) const {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
        return false;
    const Engine::Graphic* hit = runtime->UIEvents().RaycastTopMost(screenPoint);
    const Engine::SceneObject* page = &GetSceneObject();
    for (const Engine::SceneObject* object = hit != nullptr ? &hit->GetSceneObject() : nullptr;
         object != nullptr;) {
        // Tested before the Button check, so a Button on the page object itself would not count as
        // a control.
        if (object == page)
            return false;
        if (object->GetComponent<Engine::Button>() != nullptr)
            return true;
        const Engine::Transform* parent = object->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    }
    return false;
}

void UIMainMenu::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (IsPageDisplayed() && !IsOnControl(eventData.position))
        OnTapToPlay.Raise();
}

} // namespace Velora
