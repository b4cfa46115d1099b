/*
 * Shows one skin in a pooled grid cell and turns taps into a selection or a purchase. Init stores
 * a pointer to the skin, not a copy, so the skin must outlive its display here; the other methods
 * read the state from it anew. A tap reaches OnButtonClicked through the button while that is
 * interactable, and OnPointerClick answers the refused taps on a skin that costs too much.
 */
#include "velora/skinstore/UISkinItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/tween/TransformTweenCases.h"

#include <string>

namespace Velora::SkinStore {

namespace {
constexpr float BOUNCE_SCALE = 0.9f;
constexpr float REFUSED_SCALE = 1.25f;
constexpr float PUSH_SECONDS = 0.1f;
} // namespace

void UISkinItem::Init(const SkinData& skin, bool selected) {
    data = &skin;
    const UISkinStore* page = store.Get();
    // A pooled item runs Init again for each skin it shows. Without the listening flag every reuse
    // would add another handler, and one tap would then buy or select several times.
    if (Engine::Button* b = button.Get(); b != nullptr && !listening) {
        listening = true;
        const Engine::Ref<UISkinItem> self(*this);
        b->onClick.Add([self] {
            if (UISkinItem* item = self.Get())
                item->OnButtonClicked();
        });
    }
    // A dummy takes the locked picture even if it counts as unlocked, but showPrice below leaves
    // it without a price.
    const bool locked = skin.isDummy || !skin.IsUnlocked();
    if (Engine::Image* image = icon.Get()) {
        image->SetSprite(locked ? skin.lockedSprite : skin.openedSprite);
        if (page != nullptr)
            image->SetColor(locked ? page->lockedIconColor : page->openedIconColor);
    }
    const bool showPrice = !skin.isDummy && !skin.IsUnlocked();
    if (Engine::SceneObject* panel = pricePanel.Get())
        panel->SetActive(showPrice);
    if (showPrice && page != nullptr) {
        const bool videos = skin.purchaseType == SkinData::PurchaseType::RewardedVideo;
        if (Engine::Image* background = priceBackground.Get())
            background->SetColor(videos ? page->rewardedPriceColor : page->inGamePriceColor);
        if (Engine::Image* image = priceIcon.Get())
            image->SetSprite(videos ? page->AdsIcon() : page->currencyIcon);
        UpdatePriceText();
    }
    if (Engine::Image* image = mask.Get(); image != nullptr && page != nullptr)
        if (const TabData* tab = SkinStoreController::SelectedTabData())
            image->SetColor(tab->productBackgroundColor);
    // Runs after data is set, because whether the button works depends on the new skin.
    SetSelectedStatus(selected);
}

bool UISkinItem::CanAfford() const {
    return data != nullptr && CurrenciesController::HasAmount(data->currency, data->cost);
}

void UISkinItem::UpdatePriceText() {
    Engine::Text* text = priceText.Get();
    const UISkinStore* page = store.Get();
    if (text == nullptr || data == nullptr || page == nullptr)
        return;
    // For a video skin, cost is a number of videos: 2 watched with a cost of 5 reads "2/5". The
    // balance plays no part, so the colour is the available one.
    if (data->purchaseType == SkinData::PurchaseType::RewardedVideo) {
        text->SetColor(page->availablePriceTextColor);
        text->SetText(std::to_string(data->RewardedVideoWatchedAmount()) + "/" + std::to_string(data->cost));
        return;
    }
    text->SetColor(CanAfford() ? page->availablePriceTextColor : page->unavailablePriceTextColor);
    text->SetText(std::to_string(data->cost));
}

void UISkinItem::SetSelectedStatus(bool selected) {
    isSelected = selected;
    if (Engine::SceneObject* outline = selectionOutline.Get())
        outline->SetActive(selected);
    // The selected skin and dummies get a dead button. A locked coin skin gets a live one only
    // while the balance covers it, so this must run again after the balance changes.
    if (Engine::Button* b = button.Get()) {
        const bool usable = data != nullptr && !data->isDummy && !selected &&
                            (data->IsUnlocked() ||
                             data->purchaseType == SkinData::PurchaseType::RewardedVideo || CanAfford());
        b->SetInteractable(usable);
    }
}

// Without a page or a scroll there is no drag to mistake for a tap, so the answer is false.
bool UISkinItem::WasScrolled() const {
    const UISkinStore* page = store.Get();
    const Engine::ScrollRect* scroll = page != nullptr ? page->scroll.Get() : nullptr;
    return scroll != nullptr && scroll->DraggedThisPress();
}

void UISkinItem::OnButtonClicked() {
    if (data == nullptr || WasScrolled())
        return;
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
    TransformTweenCases::DOPushScale(GetSceneObject(), BOUNCE_SCALE, 1.0f, PUSH_SECONDS, PUSH_SECONDS,
                                     Ease::Type::Linear, Ease::Type::Linear, 0.0f, true);
    // For a locked skin, true asks for it to be selected once bought, and false means it is not
    // given free.
    if (data->IsUnlocked())
        SkinStoreController::SelectProduct(*data);
    else
        SkinStoreController::BuyProduct(*data, true, false);
}

void UISkinItem::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    const Engine::Button* b = button.Get();
    // An interactable button handles the tap itself. What remains after these tests is a locked
    // coin skin whose button was switched off for lack of coins; video skins, dummies and drags
    // give no reaction.
    if (data == nullptr || b == nullptr || b->IsInteractable() || isSelected || data->isDummy ||
        data->IsUnlocked() || data->purchaseType != SkinData::PurchaseType::InGameCurrency || WasScrolled())
        return;
    if (Engine::SceneObject* panel = pricePanel.Get())
        TransformTweenCases::DOPushScale(*panel, REFUSED_SCALE, 1.0f, PUSH_SECONDS, PUSH_SECONDS * 2.0f,
                                         Ease::Type::Linear, Ease::Type::Linear, 0.0f, true);
}

} // namespace Velora::SkinStore
