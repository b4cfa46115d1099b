/*
 * Runs the skin store page: its slide in and out, the tab buttons, the large 2D or 3D preview, the
 * skin grid and the coins-for-video button. InitStoreUI is the central rebuild: it asks
 * SkinStoreController for the current tab and its selected skin, caches that skin in
 * selectedProductData, and passes it to the preview and the grid. The shown flag, set by the show
 * animation and cleared by the hide animation, gates that rebuild. Delayed callbacks hold Refs and
 * test them, because the page may be gone when they run.
 */
#include "velora/skinstore/UISkinStore.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsSettings.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/pool/PoolManager.h"
#include "velora/pool/PoolSettings.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinPreview3D.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinItemsGrid.h"
#include "velora/skinstore/UISkinStoreTab.h"
#include "velora/tween/RectTransformTweenCases.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/UITweenCases.h"
#include "velora/ui/UIController.h"

#include <string>

namespace Velora::SkinStore {

namespace {
constexpr int POOL_SIZE = 10;
constexpr float FADE_SECONDS = 0.3f;
constexpr float PANEL_RISE_SECONDS = 0.4f;
constexpr float PANEL_SETTLE_SECONDS = 0.2f;
// Added to the rest height on the way in and on the way out, so the panel first swings 100 units
// past its place.
constexpr float PANEL_OVERSHOOT = 100.0f;
// Frames a new preview rig draws before it waits for its tab.
constexpr int32_t RIG_WARM_FRAMES = 2;
// The page keeps moving while a video has paused the game's time.
constexpr bool UNSCALED = true;

// Accepts null, so callers can pass a Ref's Get() straight in.
void SetInteractable(Engine::Button* button, bool value) {
    if (button != nullptr)
        button->SetInteractable(value);
}
} // namespace

void UISkinStore::Initialise() {
    // The rest height has to be read before the first animation moves the panel, as both
    // animations work out their targets from it.
    if (Engine::RectTransform* rect = panel.Get())
        panelRestY = rect->AnchoredPosition().y;
    // Pools are found by name, so a pool that already exists is kept and no second one is added
    // under the same name.
    if (!PoolManager::PoolExists(STORE_ITEM_POOL_NAME) && itemTemplate.IsSet())
        PoolManager::AddPool(PoolSettings(STORE_ITEM_POOL_NAME, itemTemplate, POOL_SIZE, true));
    if (Engine::Text* text = coinsForAdsText.Get())
        text->SetText("GET\n" + std::to_string(SkinStoreController::CoinsForAdsAmount()));
    if (CurrencyUIPanelSimple* balance = balancePanel.Get()) {
        balance->SetCurrencyType(SkinStoreController::CoinsForAdsCurrency());
        balance->Initialise();
    }
}

void UISkinStore::PlayShowAnimation() {
    // Must come before InitStoreUI, which does nothing while the page is not shown.
    shown = true;
    if (Engine::CanvasGroup* group = previewGroup.Get()) {
        group->SetAlpha(0.0f);
        UITweenCases::DOFade(*group, 1.0f, FADE_SECONDS, 0.0f, UNSCALED);
    }
    InitStoreUI(true);
    const Engine::Ref<UISkinStore> self(*this);
    if (Engine::RectTransform* rect = panel.Get()) {
        const float x = rect->AnchoredPosition().x;
        // The panel jumps to its bottom offset, rises past its rest height in 0.4 s and settles
        // back in 0.2 s. With a rest height of 0 it would go up to 100 and then down to 0.
        rect->SetAnchoredPosition({x, PANEL_BOTTOM_OFFSET_Y});
        const Engine::Ref<Engine::RectTransform> target(*rect);
        RectTransformTweenCases::DOAnchoredPosition(*rect, glm::vec2(x, panelRestY + PANEL_OVERSHOOT),
                                                    PANEL_RISE_SECONDS, 0.0f, UNSCALED)
            ->SetEasing(Ease::Type::SineInOut)
            ->OnComplete([self, target, x] {
                UISkinStore* page = self.Get();
                Engine::RectTransform* moved = target.Get();
                if (page == nullptr || moved == nullptr)
                    return;
                RectTransformTweenCases::DOAnchoredPosition(*moved, glm::vec2(x, page->panelRestY),
                                                            PANEL_SETTLE_SECONDS, 0.0f, UNSCALED)
                    ->SetEasing(Ease::Type::SineInOut)
                    ->OnComplete([self] {
                        // The page counts as opened only when the second movement ends, about 0.6
                        // s after the start.
                        if (UISkinStore* shownPage = self.Get())
                            UIController::OnPageOpened(*shownPage);
                    });
            });
    } else {
        // With no panel there is no movement to wait for, so the page is reported at once.
        UIController::OnPageOpened(*this);
    }
    if (Engine::SceneObject* close = closeButton.Get()) {
        close->GetTransform().SetLocalScale(glm::vec3(0.0f));
        TransformTweenCases::DOScale(*close, 1.0f, FADE_SECONDS, 0.0f, UNSCALED)
            ->SetEasing(Ease::Type::SineOut);
    }
    if (Engine::Button* button = coinsForAdsButton.Get()) {
        const std::shared_ptr<const AdsSettings> settings = AdsManager::Settings();
        // Missing settings count the same as a disabled provider: the button is hidden, since no
        // video could be offered.
        const bool videos = settings && settings->ProviderOf(AdType::RewardedVideo) != AdProvider::Disable;
        button->GetSceneObject().SetActive(videos);
        button->SetInteractable(true);
        if (Engine::Image* icon = coinsForAdsIcon.Get())
            icon->SetSprite(currencyIcon);
    }
    if (CurrencyUIPanelSimple* balance = balancePanel.Get())
        balance->Redraw();
    if (Engine::CanvasGroup* group = balanceGroup.Get()) {
        group->SetAlpha(0.0f);
        UITweenCases::DOFade(*group, 1.0f, FADE_SECONDS, 0.0f, UNSCALED);
    }
}

void UISkinStore::PlayHideAnimation() {
    // Cleared at the start of the slide, not at its end: from here on InitStoreUI leaves the grid
    // alone, and a video reward is paid directly without flying coins.
    shown = false;
    if (Engine::SceneObject* close = closeButton.Get())
        TransformTweenCases::DOScale(*close, 0.0f, FADE_SECONDS, 0.0f, UNSCALED)
            ->SetEasing(Ease::Type::SineIn);
    // A 3D rig stops at once and its picture is removed before the fade. A 2D picture keeps its
    // sprite and fades out, because HidePreviews clears the image only when a rig was showing.
    HidePreviews();
    if (Engine::CanvasGroup* group = previewGroup.Get())
        UITweenCases::DOFade(*group, 0.0f, FADE_SECONDS, 0.0f, UNSCALED);
    if (Engine::CanvasGroup* group = balanceGroup.Get())
        UITweenCases::DOFade(*group, 0.0f, FADE_SECONDS, 0.0f, UNSCALED);
    Engine::RectTransform* rect = panel.Get();
    // Without a panel no completion callback would ever report the page closed, so it is done
    // here.
    if (rect == nullptr) {
        UIController::OnPageClosed(*this);
        return;
    }
    const Engine::Ref<UISkinStore> self(*this);
    const Engine::Ref<Engine::RectTransform> target(*rect);
    const float x = rect->AnchoredPosition().x;
    // The opening in reverse: 0.2 s up to the overshoot, then 0.4 s down to the bottom offset.
    RectTransformTweenCases::DOAnchoredPosition(*rect, glm::vec2(x, panelRestY + PANEL_OVERSHOOT),
                                                PANEL_SETTLE_SECONDS, 0.0f, UNSCALED)
        ->SetEasing(Ease::Type::SineInOut)
        ->OnComplete([self, target, x] {
            Engine::RectTransform* moved = target.Get();
            if (moved == nullptr)
                return;
            RectTransformTweenCases::DOAnchoredPosition(*moved, glm::vec2(x, PANEL_BOTTOM_OFFSET_Y),
                                                        PANEL_RISE_SECONDS, 0.0f, UNSCALED)
                ->SetEasing(Ease::Type::SineInOut)
                ->OnComplete([self] {
                    UISkinStore* page = self.Get();
                    if (page == nullptr)
                        return;
                    // The items go back only after the panel has slid down, so the grid does not
                    // empty in front of the player.
                    if (UISkinItemsGrid* items = page->grid.Get())
                        items->ReturnItems();
                    UIController::OnPageClosed(*page);
                });
        });
}

void UISkinStore::CloseButton() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
    UIController::HidePage<UISkinStore>();
}

// Rebuilds the page for the controller's current tab. With resetScroll false the scroll position
// is kept, unless the tab has too few skins to scroll.
void UISkinStore::InitStoreUI(bool resetScroll) {
    if (!shown)
        return;
    UISkinItemsGrid* items = grid.Get();
    // Done before the tab test, so a store without a tab shows an empty grid instead of old items.
    if (items != nullptr)
        items->ReturnItems();
    const TabData* tab = SkinStoreController::SelectedTabData();
    if (tab == nullptr)
        return;
    // Set before anything below, because ShowPreview and UpdateCurrentPage read this field and
    // take no skin as a parameter. It is null when the type has no skin, and the name, picture and
    // marked id then fall back to empty.
    selectedProductData = SkinStoreController::GetSelectedProductData(*tab);
    if (Engine::Text* name = previewName.Get())
        name->SetText(selectedProductData != nullptr ? selectedProductData->name : std::string());
    if (tab->previewType == PreviewType::Preview_3D) {
        ShowPreview(*tab);
    } else {
        // HidePreviews may clear previewImage, so it has to run before the 2D sprite is set.
        HidePreviews();
        if (Engine::Image* image = previewImage.Get())
            image->SetSprite(selectedProductData != nullptr ? selectedProductData->preview2DSprite : nullptr);
    }
    if (Engine::Image* image = background.Get()) {
        image->SetColor(tab->backgroundColor);
        // A tab without an image of its own changes only the colour; the sprite already there
        // stays.
        if (tab->backgroundImage)
            image->SetSprite(tab->backgroundImage);
    }
    if (items != nullptr)
        items->Init(SkinStoreController::GetProducts(*tab),
                    selectedProductData != nullptr ? selectedProductData->uniqueId : std::string());
    // Scrolling waits until the grid has set the content's height for the new tab.
    if (resetScroll)
        if (Engine::ScrollRect* scrollRect = scroll.Get())
            scrollRect->ScrollToTop();
    UpdateCurrentPage(true);
    for (UISkinStoreTab* button : Tabs())
        button->SetSelectedStatus(button->Data() != nullptr && button->Data()->uniqueId == tab->uniqueId);
}

// Gives the tab's rig, making it on the first request and finding it by uniqueId afterwards. Null
// means the tab is not 3D, has no template, its template lacks a SkinPreview3D, or its rig has
// since been destroyed; a destroyed rig is not made again. The pointer is good only until the next
// rig is added, since push_back may move the vector's elements.
UISkinStore::PreviewRig* UISkinStore::MakeRig(const TabData& tab) {
    for (PreviewRig& made : rigs)
        if (made.tabId == tab.uniqueId)
            return made.rig.Get() != nullptr ? &made : nullptr;
    if (tab.previewType != PreviewType::Preview_3D || !tab.previewTemplate.IsSet())
        return nullptr;
    Engine::SceneObject& object = GetSceneObject().GetScene().Instantiate(tab.previewTemplate);
    SkinPreview3D* found = object.GetComponent<SkinPreview3D>();
    if (found == nullptr) {
        Engine::Log::Error("[Skin Store]: the preview of tab " + tab.uniqueId + " has no SkinPreview3D");
        // The instance is of no use without the component, so it is removed from the scene and not
        // recorded in rigs.
        Engine::Runtime::Get().Destroy(object);
        return nullptr;
    }
    found->Init();
    // The sprite wraps the rig's render texture, so a UI image can show what the rig draws. It is
    // made once and kept with the rig for later visits to the tab.
    auto picture = std::make_shared<Engine::Sprite>();
    picture->name = "Skin Preview " + tab.uniqueId;
    picture->size = found->textureSize;
    picture->renderTexture = found->Texture();
    rigs.push_back({tab.uniqueId, Engine::Ref<SkinPreview3D>(*found), std::move(picture)});
    return &rigs.back();
}

// None when no rig is shown or when the shown one has been destroyed.
SkinPreview3D* UISkinStore::Preview() const {
    return shownRig && *shownRig < rigs.size() ? rigs[*shownRig].rig.Get() : nullptr;
}

void UISkinStore::ShowPreview(const TabData& tab) {
    PreviewRig* made = MakeRig(tab);
    // The position is kept in place of the pointer, as it survives growth of the vector. Without a
    // rig it becomes rigs.size(), which matches no shown rig, so the old preview is hidden before
    // the early return.
    const size_t index = made != nullptr ? static_cast<size_t>(made - rigs.data()) : rigs.size();
    // Choosing another skin in the same tab gives the same index, so the rig stays on and only its
    // product changes.
    if (shownRig != index)
        HidePreviews();
    if (made == nullptr)
        return;
    // MakeRig returns an entry only while its rig is alive, so this needs no null test of its own.
    SkinPreview3D& rig = *made->rig.Get();
    // The rig may have been switched off by HidePreviews or after its warm-up, so it is turned on
    // before the product is spawned.
    rig.GetSceneObject().SetActive(true);
    shownRig = index;
    if (Engine::Image* image = previewImage.Get())
        image->SetSprite(made->picture);
    if (selectedProductData != nullptr)
        rig.SpawnProduct(*selectedProductData);
}

void UISkinStore::HidePreviews() {
    // Goes through all rigs, not just the shown one, so those still warming up are switched off
    // too.
    for (const PreviewRig& made : rigs)
        if (SkinPreview3D* rig = made.rig.Get())
            rig->GetSceneObject().SetActive(false);
    // Only a rig's picture is taken off the image; with no rig shown, a 2D sprite is left in
    // place.
    if (shownRig)
        if (Engine::Image* image = previewImage.Get())
            image->SetSprite(nullptr);
    shownRig.reset();
}

// Refreshes what depends on the tab's colours, the number of its skins and the balance, without
// rebuilding the grid.
void UISkinStore::UpdateCurrentPage(bool redrawStorePage) {
    const TabData* tab = SkinStoreController::SelectedTabData();
    if (tab == nullptr)
        return;
    const size_t count = SkinStoreController::GetProducts(*tab).size();
    // Uses the skin cached by the last InitStoreUI, so a changed selection needs that call first;
    // this one alone would mark the old skin again.
    if (redrawStorePage)
        if (UISkinItemsGrid* items = grid.Get())
            items->UpdateItems(selectedProductData != nullptr ? selectedProductData->uniqueId
                                                              : std::string());
    if (Engine::Image* image = panelBackground.Get())
        image->SetColor(tab->panelColor);
    // A tab with exactly ITEMS_WITHOUT_SCROLL skins still does not scroll; one more turns on the
    // scroll, its bar and the fade.
    const bool scrolls = count > ITEMS_WITHOUT_SCROLL;
    if (Engine::Image* fade = scrollFade.Get()) {
        fade->SetColor(tab->panelColor);
        fade->GetSceneObject().SetActive(scrolls);
    }
    if (Engine::ScrollRect* scrollRect = scroll.Get()) {
        scrollRect->SetVertical(scrolls);
        // With vertical movement off the player could not bring back a list left part-way down, so
        // it is put at the top.
        if (!scrolls)
            scrollRect->ScrollToTop();
    }
    if (Engine::SceneObject* bar = scrollBar.Get())
        bar->SetActive(scrolls);
}

// Can be called again: the old buttons are destroyed first, while the rigs are kept and found
// again by their tab's uniqueId.
void UISkinStore::InitTabs(TabData::SimpleTabDelegate onTabClicked) {
    for (const Engine::Ref<UISkinStoreTab>& tab : tabs)
        if (UISkinStoreTab* button = tab.Get())
            Engine::Runtime::Get().Destroy(button->GetSceneObject());
    tabs.clear();
    Engine::SceneObject* container = tabsContainer.Get();
    if (container == nullptr || !tabTemplate.IsSet())
        return;
    for (int32_t t = 0; t < SkinStoreController::TabsCount(); ++t) {
        const TabData* tab = SkinStoreController::GetTab(t);
        // A tab without skins would open on an empty grid.
        if (tab == nullptr || !tab->isActive || SkinStoreController::GetProducts(*tab).empty())
            continue;
        Engine::SceneObject& object =
            GetSceneObject().GetScene().Instantiate(tabTemplate, &container->GetTransform());
        UISkinStoreTab* button = object.GetComponent<UISkinStoreTab>();
        if (button == nullptr)
            continue;
        button->Init(*tab, onTabClicked);
        tabs.emplace_back(*button);
        // Makes the rig ahead of the tab's first visit. A 2D tab yields null and adds nothing, so
        // the result is not needed.
        MakeRig(*tab);
    }
    // The rigs draw their first frames, then wait, off, for their tab to show.
    const Engine::Ref<UISkinStore> self(*this);
    Tween::NextFrame(
        [self] {
            // A tab may have opened during the wait, so the rig at shownRig stays on. When
            // shownRig is empty it equals no index, and every rig goes off.
            if (UISkinStore* page = self.Get())
                for (size_t r = 0; r < page->rigs.size(); ++r)
                    if (SkinPreview3D* rig = page->rigs[r].rig.Get(); rig != nullptr && page->shownRig != r)
                        rig->GetSceneObject().SetActive(false);
        },
        RIG_WARM_FRAMES, true);
}

// Leaves out buttons whose objects are gone, so callers need not test for null.
std::vector<UISkinStoreTab*> UISkinStore::Tabs() const {
    std::vector<UISkinStoreTab*> live;
    for (const Engine::Ref<UISkinStoreTab>& tab : tabs)
        if (UISkinStoreTab* button = tab.Get())
            live.push_back(button);
    return live;
}

// Only marks the buttons and rebuilds; it does not change the controller's tab. InitStoreUI reads
// that tab and marks the buttons again from it, so the controller must already have switched to
// this one.
void UISkinStore::SetSelectedTab(const TabData& tab) {
    // Marked here as well because InitStoreUI returns early while the page is hidden.
    for (UISkinStoreTab* button : Tabs())
        button->SetSelectedStatus(button->Data() != nullptr && button->Data()->uniqueId == tab.uniqueId);
    InitStoreUI(true);
}

// The button is switched off so that one video is asked for at a time. It comes back on after a
// video without a reward, after a direct payment, or when the flying coins arrive.
void UISkinStore::GetCoinsForAdsButton() {
    SetInteractable(coinsForAdsButton.Get(), false);
    const Engine::Ref<UISkinStore> self(*this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool hasReward) {
            UISkinStore* page = self.Get();
            // Currency and amount come from the store controller, not the page, so the reward can
            // be worked out even when the page no longer exists.
            const CurrencyType currency = SkinStoreController::CoinsForAdsCurrency();
            const int32_t amount = SkinStoreController::CoinsForAdsAmount();
            if (!hasReward) {
                if (page != nullptr)
                    SetInteractable(page->coinsForAdsButton.Get(), true);
                return;
            }
            Engine::Button* button = page != nullptr ? page->coinsForAdsButton.Get() : nullptr;
            Engine::RectTransform* target = page != nullptr ? page->balanceTarget.Get() : nullptr;
            Engine::RectTransform* from =
                page != nullptr && page->coinsForAdsText.Get() != nullptr
                    ? &Engine::RectTransform::Of(page->coinsForAdsText.Get()->GetSceneObject())
                    : nullptr;
            // Coins fly only on a shown page that has both a start and a target and whose cloud
            // name is registered. If one of these is lacking, the callback that pays would have
            // nothing to wait for, so payment takes the direct path.
            const bool fly =
                page != nullptr && page->shown && from != nullptr && target != nullptr &&
                FloatingCloud::GetCase(FloatingCloud::StringToHash(page->currencyCloudName)) != nullptr;
            if (!fly) {
                // Nothing to fly on a closed page: the reward is paid all the same.
                CurrenciesController::Add(currency, amount);
                SetInteractable(button, true);
                return;
            }
            // The balance is not touched yet: the payment is made in the callback, so the number
            // rises when the coins arrive.
            FloatingCloud::SpawnCurrency(page->currencyCloudName, *from, *target, CLOUD_ELEMENTS, "",
                                         [self, currency, amount] {
                                             // Paid before the page is looked up, so a page
                                             // destroyed during the flight does not cost the
                                             // player the reward.
                                             CurrenciesController::Add(currency, amount);
                                             if (UISkinStore* arrived = self.Get()) {
                                                 // Follows the payment, so the prices and buttons are
                                                 // judged by the new balance: a skin costing 100
                                                 // becomes buyable when the coins lift the balance
                                                 // from 80 to 130.
                                                 arrived->UpdateCurrentPage(true);
                                                 SetInteractable(arrived->coinsForAdsButton.Get(), true);
                                             }
                                         });
        },
        true);
}

} // namespace Velora::SkinStore
