/*
 * Runs the page shown after a lost level as a chain of steps. The back is shown, the skip button
 * pops in, the page is reported open, the tap label pops in after its delay, and then the dark
 * area accepts touches. The skip and no-thanks buttons share one press per showing, taken through
 * Press, and hand the outcome to GameController. Hiding scales the elements out and reports the
 * page closed from the callback of HideBack.
 */
#include "game/ui/UIGameOver.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/OutcomePageParts.h"
#include "velora/ads/AdsManager.h"
#include "velora/tween/Ease.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/ui/UIController.h"

namespace Velora {

namespace {
using Tidewatch::GameController;
using Tidewatch::LevelController;
} // namespace

void UIGameOver::Initialise() {
    // The handlers hold a Ref and look the page up at the click, doing nothing when it gives null.
    const Engine::Ref<UIGameOver> self(*this);
    if (Engine::Button* button = watchAgainButton.Get())
        button->onClick.Add([self] {
            // Does not go through Press, so the skip and no-thanks buttons still work after a
            // replay.
            if (UIGameOver* page = self.Get())
                OutcomePageParts::WatchAgain(page->GetSceneObject());
        });
    if (Engine::Button* button = skipButton.Get())
        button->onClick.Add([self] {
            if (UIGameOver* page = self.Get())
                page->SkipLevelButton();
        });
    if (Engine::Button* button = noThanksButton.Get())
        button->onClick.Add([self] {
            if (UIGameOver* page = self.Get())
                page->NoThanksButton();
        });
}

void UIGameOver::PlayShowAnimation() {
    // The page is reused from loss to loss; without this reset, a press from the last showing
    // would block the buttons.
    closePagePressed = false;
    OutcomePageParts::ShowBack(blackFade, backOutlineImage, backInsideImage, backObject);
    if (Engine::Text* reason = reasonText.Get())
        reason->SetText(LevelController::LostToObstacle() ? boatCrashedLine : swimmerDrownedLine);
    Engine::Text* label = tapToContinueText.Get();
    if (label != nullptr)
        label->GetTransform().SetLocalScale(glm::vec3(0.0f));

    const Engine::Ref<UIGameOver> self(*this);
    // Shared by both paths below: it runs when the skip button's pop ends, or directly when there
    // is no skip button, so the page is reported open in either case.
    const auto opened = [self] {
        UIGameOver* page = self.Get();
        if (page == nullptr)
            return;
        UIController::OnPageOpened(*page);
        if (Engine::Text* tap = page->tapToContinueText.Get())
            TransformTweenCases::DOScale(tap->GetSceneObject(), 1.0f, OutcomePageParts::ELEMENT_SECONDS,
                                         OutcomePageParts::TAP_TO_CONTINUE_DELAY)
                ->SetEasing(Ease::Type::BackOut)
                ->OnComplete([self] {
                    // Touches on the dark area are accepted once the label has fully appeared.
                    if (UIGameOver* shown = self.Get())
                        if (Engine::Button* fade = shown->blackFade.Get())
                            fade->SetInteractable(true);
                });
    };
    Engine::Button* skip = skipButton.Get();
    if (skip == nullptr) {
        opened();
        return;
    }
    skip->GetTransform().SetLocalScale(glm::vec3(0.0f));
    TransformTweenCases::DOScale(skip->GetSceneObject(), 1.0f, OutcomePageParts::ELEMENT_SECONDS)
        ->SetEasing(Ease::Type::BackOut)
        ->OnComplete(opened);
}

void UIGameOver::PlayHideAnimation() {
    if (Engine::Text* label = tapToContinueText.Get())
        OutcomePageParts::ScaleOut(label->GetSceneObject(), 0.0f);
    if (Engine::Button* skip = skipButton.Get())
        OutcomePageParts::ScaleOut(skip->GetSceneObject(), 0.0f);
    const Engine::Ref<UIGameOver> self(*this);
    OutcomePageParts::HideBack(blackFade, backOutlineImage, backInsideImage, backObject, [self] {
        if (UIGameOver* page = self.Get())
            UIController::OnPageClosed(*page);
    });
}

// The first call after a show returns true and plays the sound; later ones return false until
// PlayShowAnimation clears the flag.
bool UIGameOver::Press() {
    if (closePagePressed)
        return false;
    closePagePressed = true;
    OutcomePageParts::PlayButtonSound();
    return true;
}

void UIGameOver::NoThanksButton() {
    if (!Press())
        return;
    if (GameController* game = GameController::Instance())
        game->OnLevelFailedPanelClosed();
}

void UIGameOver::SkipLevelButton() {
    if (!Press())
        return;
    const Engine::Ref<UIGameOver> self(*this);
    // The press is already taken here, so a no-thanks press while the video runs has no effect.
    AdsManager::ShowRewardBasedVideo(
        [self](bool watched) {
            UIGameOver* page = self.Get();
            // The answer comes later; if the page has been hidden meanwhile, it is dropped and the
            // game does not move on twice.
            if (page == nullptr || !page->IsPageDisplayed())
                return;
            if (GameController* game = GameController::Instance()) {
                if (watched)
                    game->OnSuccessfullySkippedLevel();
                else
                    game->OnLevelFailedPanelClosed();
            }
        },
        true);
}

} // namespace Velora
