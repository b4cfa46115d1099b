/*
 * Drives the level complete page: it brings in the stars, coins and buttons, accepts one closing
 * choice, and reports to GameController and UIController. PlayShowAnimation clears the flag that
 * Press sets, so only the first choice going through Press counts until the next show. The reward
 * choice runs as a chain of callbacks: video, count-up label, coin flight, payment, pulse, close.
 * Callbacks that use the page hold a Ref and check it, because the page may be gone when a video
 * or tween ends.
 */
#include "game/ui/UIComplete.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/OutcomePageParts.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/tween/Ease.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/ui/UIController.h"

#include <string>

namespace Velora {

namespace {
using Tidewatch::GameController;
using Tidewatch::LevelController;

// Used for both the counted-up label and the payment, which keeps the two in agreement.
constexpr float REWARD_MULTIPLIER = 3.0f;
constexpr float COUNT_UP_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.2f;

// The scale drops to 0 at once, not after the delay, so the element is out of sight while it
// waits. BackOut carries it slightly past full size before it settles.
void ScaleIn(Engine::SceneObject& object, float delay, SimpleCallback onComplete = nullptr) {
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto tween = TransformTweenCases::DOScale(object, 1.0f, OutcomePageParts::ELEMENT_SECONDS, delay)
                     ->SetEasing(Ease::Type::BackOut);
    if (onComplete)
        tween->OnComplete(std::move(onComplete));
}
} // namespace

// Handlers are added and not removed here, so a second call would make one click run them twice.
// Watch again bypasses Press, which leaves the closing choices open after the replay.
void UIComplete::Initialise() {
    const Engine::Ref<UIComplete> self(*this);
    if (Engine::Button* button = watchAgainButton.Get())
        button->onClick.Add([self] {
            if (UIComplete* page = self.Get())
                OutcomePageParts::WatchAgain(page->GetSceneObject());
        });
    if (Engine::Button* button = replayButton.Get())
        button->onClick.Add([self] {
            if (UIComplete* page = self.Get())
                page->ReplayButton();
        });
    if (Engine::Button* button = getX3Button.Get())
        button->onClick.Add([self] {
            if (UIComplete* page = self.Get())
                page->MultiplyRewardButton();
        });
}

void UIComplete::PlayShowAnimation() {
    closePagePressed = false;
    OutcomePageParts::ShowBack(blackFade, backOutlineImage, backInsideImage, backObject);
    if (Engine::SceneObject* particle = levelCompletePaticleObj.Get())
        particle->SetActive(true);
    // The authored list may hold fewer than three stars: only those present are set.
    for (size_t i = 0; i < starsImagesList.size(); ++i)
        if (Engine::Image* star = starsImagesList[i].Get())
            star->GetSceneObject().SetActive(static_cast<int32_t>(i) < starsAmount);

    // With no coins there is nothing to show or triple, so both the coin image and the triple
    // button are switched off.
    const int32_t coins = LevelController::RewardCoins();
    if (Engine::Image* image = coinsImage.Get()) {
        image->GetSceneObject().SetActive(coins > 0);
        if (coins > 0) {
            if (Engine::Text* text = coinsText.Get())
                text->SetText(std::to_string(coins));
            ScaleIn(image->GetSceneObject(), 0.3f);
        }
    }
    if (Engine::Button* button = getX3Button.Get()) {
        // Both settings are restored on each show: MultiplyRewardButton deactivates the object and
        // PlayHideAnimation makes the button uninteractable.
        button->GetSceneObject().SetActive(coins > 0);
        button->SetInteractable(coins > 0);
        if (coins > 0)
            ScaleIn(button->GetSceneObject(), 0.4f);
    }
    const Engine::Ref<UIComplete> self(*this);
    if (Engine::Button* button = replayButton.Get()) {
        button->GetSceneObject().SetActive(true);
        button->SetInteractable(true);
        // The page is reported open when this button has finished scaling in, at 0.4 + 0.3 = 0.7
        // s. Without the button the report is made at once below, so it is not lost.
        ScaleIn(button->GetSceneObject(), 0.4f, [self] {
            if (UIComplete* page = self.Get())
                UIController::OnPageOpened(*page);
        });
    } else {
        UIController::OnPageOpened(*this);
    }
    // ShowBack left the fade untappable. It takes taps only once the label is fully in, at 2.0 +
    // 0.3 = 2.3 s.
    if (Engine::Text* label = tapToContinueText.Get())
        ScaleIn(label->GetSceneObject(), OutcomePageParts::TAP_TO_CONTINUE_DELAY, [self] {
            if (UIComplete* page = self.Get())
                if (Engine::Button* fade = page->blackFade.Get())
                    fade->SetInteractable(true);
        });
}

void UIComplete::PlayHideAnimation() {
    // Switched off before any animation starts, so that no button can be tapped while the page is
    // leaving.
    for (const Engine::Ref<Engine::Button>& button : {blackFade, replayButton, getX3Button})
        if (Engine::Button* b = button.Get())
            b->SetInteractable(false);
    // The elements leave in steps: the label at 0 s, the buttons at 0.1 s, the coins at 0.2 s.
    // Each takes 0.3 s, so the last is gone at 0.5 s, before HideBack ends at 0.7 s.
    if (Engine::Text* label = tapToContinueText.Get())
        OutcomePageParts::ScaleOut(label->GetSceneObject(), 0.0f);
    for (const Engine::Ref<Engine::Button>& button : {replayButton, getX3Button})
        if (Engine::Button* b = button.Get())
            OutcomePageParts::ScaleOut(b->GetSceneObject(), 0.1f);
    if (Engine::Image* image = coinsImage.Get())
        OutcomePageParts::ScaleOut(image->GetSceneObject(), 0.2f);
    const Engine::Ref<UIComplete> self(*this);
    OutcomePageParts::HideBack(blackFade, backOutlineImage, backInsideImage, backObject, [self] {
        UIComplete* page = self.Get();
        if (page == nullptr)
            return;
        // Off while closed, so that the next show starts the celebration again.
        if (Engine::SceneObject* particle = page->levelCompletePaticleObj.Get())
            particle->SetActive(false);
        UIController::OnPageClosed(*page);
    });
}

// Gate for the closing choices: true for the first press after a show, false for later ones, which
// also make no sound. A caller that gets true has used up the press and must see to it that the
// page closes.
bool UIComplete::Press() {
    if (closePagePressed)
        return false;
    closePagePressed = true;
    OutcomePageParts::PlayButtonSound();
    return true;
}

void UIComplete::NoThanksButton() {
    if (!Press())
        return;
    if (GameController* game = GameController::Instance())
        game->OnLevelCompletePanelClosed();
}

void UIComplete::ReplayButton() {
    if (!Press())
        return;
    if (GameController* game = GameController::Instance())
        game->OnReplayButtonPressed();
}

void UIComplete::MultiplyRewardButton() {
    if (!Press())
        return;
    // Taken away at once; the next show brings it back if there are coins.
    if (Engine::Button* button = getX3Button.Get())
        button->GetSceneObject().SetActive(false);
    const Engine::Ref<UIComplete> self(*this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool watched) {
            // The video may end after the page has been closed by other means, and its result is
            // then ignored.
            UIComplete* page = self.Get();
            if (page == nullptr || !page->IsPageDisplayed())
                return;
            if (watched) {
                page->OnRewardWatched();
                return;
            }
            // The press is already spent, so an unwatched video closes the page just as
            // NoThanksButton does.
            if (GameController* game = GameController::Instance())
                game->OnLevelCompletePanelClosed();
        },
        true);
}

void UIComplete::OnRewardWatched() {
    // Only the label is tripled at this point: a reward of 50 counts up to 150, while the payment
    // itself waits for OnCoinsArrived.
    const float tripled = static_cast<float>(LevelController::RewardCoins()) * REWARD_MULTIPLIER;
    const Engine::Ref<UIComplete> self(*this);
    ShowRewardLabel(tripled, false, COUNT_UP_SECONDS, [self] {
        UIComplete* page = self.Get();
        if (page == nullptr)
            return;
        // coinsText is tested before it is dereferenced; a null start of the flight leads to the
        // direct payment below.
        Engine::RectTransform* from = page->coinsText.Get() != nullptr
                                          ? &Engine::RectTransform::Of(page->coinsText->GetSceneObject())
                                          : nullptr;
        Engine::RectTransform* to = page->globalCoinsBalanceRect.Get();
        // Without the cloud or its ends the reward is paid at once, without the flight.
        if (from == nullptr || to == nullptr ||
            FloatingCloud::GetCase(FloatingCloud::StringToHash(COIN_CLOUD)) == nullptr) {
            page->OnCoinsArrived();
            return;
        }
        FloatingCloud::SpawnCurrency(COIN_CLOUD, *from, *to, FLYING_COINS, "", [self] {
            if (UIComplete* arrived = self.Get())
                arrived->OnCoinsArrived();
        });
    });
}

void UIComplete::OnCoinsArrived() {
    // Paid before the pulse, so the reward does not depend on the balance display or on its tween
    // finishing.
    LevelController::MultiplyReward(REWARD_MULTIPLIER);
    const auto close = [] {
        if (GameController* game = GameController::Instance())
            game->OnLevelCompletePanelClosed();
    };
    Engine::RectTransform* balance = globalCoinsBalanceRect.Get();
    // The pulse's completion is what closes the page, so with nothing to pulse the close is called
    // directly.
    if (balance == nullptr) {
        close();
        return;
    }
    // Grows to 1.1 in 0.2 s and returns to 1.0 in another 0.2 s, so the page closes about 0.4 s
    // after the payment.
    TransformTweenCases::DOPushScale(balance->GetSceneObject(), PULSE_SCALE, 1.0f, PULSE_SECONDS,
                                     PULSE_SECONDS, Ease::Type::Linear, Ease::Type::Linear)
        ->OnComplete(close);
}

void UIComplete::ShowRewardLabel(float rewardAmounts, bool /*immediately*/, float duration,
                                 SimpleCallback onComplted) {
    Engine::Text* label = coinsText.Get();
    if (label != nullptr)
        label->SetText("+0");
    const Engine::Ref<Engine::Text> text = coinsText;
    // Runs even when there is no label, because onComplted carries the rest of the reward chain.
    // The cast drops fractions, so 74.9 shows as "+74" on the way up.
    Tween::DoFloat(0.0f, rewardAmounts, duration, [text](float value) {
        if (Engine::Text* t = text.Get())
            t->SetText("+" + std::to_string(static_cast<int32_t>(value)));
    })->OnComplete([onComplted] {
        if (onComplted)
            onComplted();
    });
}

} // namespace Velora
