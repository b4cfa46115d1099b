/*
 * Tells UIController when the HUD page opens and closes, and moves the alpha of its skip, undo and
 * hint groups. Opening is reported at once, while closing is booked as a delayed call whose handle
 * also tells IsClosing that a close is pending. Fades go through FadeTo, which ends the running
 * tweens before it stores their successors.
 */
#include "game/ui/UIGame.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controllers/GameController.h"
#include "game/ui/mainmenu/UIFastForwardButton.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"
#include "velora/tween/UITweenCases.h"
#include "velora/ui/UIController.h"

namespace Velora {

namespace {
constexpr float FADED_ALPHA = 0.3f;
constexpr float HUD_FADE_SECONDS = 0.25f;
constexpr float HIDE_SECONDS = 0.3f;

// Gives null when the group is missing, so the stored handle is then empty, as it is before the
// first fade.
std::shared_ptr<TweenCase> Fade(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    Engine::CanvasGroup* target = group.Get();
    return target != nullptr ? UITweenCases::DOFade(*target, alpha, HUD_FADE_SECONDS) : nullptr;
}
} // namespace

void UIGame::Initialise() {}

void UIGame::PlayShowAnimation() {
    if (Engine::SceneObject* hand = tutorialHand.Get())
        hand->SetActive(Tidewatch::GameController::CurrentLevelIndex() == 0);
    UIController::OnPageOpened(*this);
}

void UIGame::PlayHideAnimation() {
    // A second close would shut the page again once it has been shown anew.
    if (closeCall != nullptr && closeCall->IsActive())
        return;
    // Stays 0 until the first hide, so HiddenPageDelay tells the real duration from then on.
    hiddenPageDelay = HIDE_SECONDS;
    const Engine::Ref<UIGame> self(*this);
    closeCall = Tween::DelayedCall(HIDE_SECONDS, [self] {
        if (UIGame* page = self.Get())
            UIController::OnPageClosed(*page);
    });
}

bool UIGame::IsClosing() const {
    // An open page is displayed too; the pending call is what sets a closing one apart.
    return IsPageDisplayed() && closeCall != nullptr && closeCall->IsActive();
}

void UIGame::HideTutorial() {
    if (Engine::SceneObject* hand = tutorialHand.Get())
        hand->SetActive(false);
}

void UIGame::SetHintAvailable(bool available) {
    if (UIMainMenuButton* button = hintButton.Get())
        button->GetSceneObject().SetActive(available);
}

void UIGame::SetHintPaid(bool paid) {
    if (Engine::SceneObject* badge = hintVideoBadge.Get())
        badge->SetActive(!paid);
}

// The undo group stands for all three, since FadeTo sends them to the same alpha. During an unfade
// this stays true until alpha reaches 1.
bool UIGame::AreButtonsFaded() const {
    const Engine::CanvasGroup* group = undoButtonGroup.Get();
    return group != nullptr && group->Alpha() < 1.0f;
}

void UIGame::FadeButtons() {
    FadeTo(FADED_ALPHA);
}

void UIGame::UnfadeButtons() {
    FadeTo(1.0f);
}

void UIGame::ShowFastForward() {
    UIFastForwardButton* button = fastForwardButton.Get();
    if (button == nullptr || fastForwardShown)
        return;
    fastForwardShown = true;
    button->Show(false);
}

// A slide out starts on screen: one for a switch already away would bring it back for a moment.
void UIGame::HideFastForward() {
    UIFastForwardButton* button = fastForwardButton.Get();
    if (button == nullptr || !fastForwardShown)
        return;
    fastForwardShown = false;
    button->Hide(false);
}

void UIGame::FadeTo(float alpha) {
    // Two live tweens on one group would both write its alpha, so the old one ends first.
    TweenExtensions::KillActive(skipButtonTween);
    TweenExtensions::KillActive(undoButtonTween);
    skipButtonTween = Fade(skipButtonGroup, alpha);
    undoButtonTween = Fade(undoButtonGroup, alpha);
    TweenExtensions::KillActive(hintButtonTween);
    hintButtonTween = Fade(hintButtonGroup, alpha);
}

} // namespace Velora
