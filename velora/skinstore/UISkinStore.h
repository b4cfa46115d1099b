#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "velora/skinstore/TabData.h"
#include "velora/ui/UIPage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
struct Sprite;
} // namespace Engine

namespace Velora {
class CurrencyUIPanelSimple;
} // namespace Velora

namespace Velora::SkinStore {

class SkinPreview3D;
class UISkinItemsGrid;
class UISkinStoreTab;
struct SkinData;

/// The skin store page: the selected skin large (a turning model or a picture), the tab buttons, the grid
/// of the shown tab's skins (it scrolls when the tab holds more than six), the coin balance, a button that
/// pays coins for a rewarded video, and the close button. While hidden it draws nothing: a late answer
/// from a video changes the skins' data only. Each 3D tab's preview rig is made once, with the tab
/// buttons, and draws into one texture for the whole run: it draws its first frames at once (so the
/// renderer makes its target at the start), then only while its tab is on show.
class UISkinStore : public UIPage {
public:
    /// The pool of grid items.
    static constexpr const char* STORE_ITEM_POOL_NAME = "StoreItem";
    /// Where the panel rests, below the screen, while the page is away.
    static constexpr float PANEL_BOTTOM_OFFSET_Y = -2000.0f;
    /// Skins a tab shows without scrolling.
    static constexpr size_t ITEMS_WITHOUT_SCROLL = 6;
    /// Coins flying from the button to the balance when a video pays.
    static constexpr int32_t CLOUD_ELEMENTS = 20;

    /// The grid item the pool makes.
    Engine::Template itemTemplate;
    /// The tab button made for each active tab.
    Engine::Template tabTemplate;
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<Engine::Image> panelBackground;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::CanvasGroup> previewGroup;
    /// Shows the 3D preview's texture or the skin's 2D picture.
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Text> previewName;
    Engine::Ref<Engine::SceneObject> tabsContainer;
    Engine::Ref<UISkinItemsGrid> grid;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::SceneObject> scrollBar;
    Engine::Ref<Engine::Image> scrollFade;
    Engine::Ref<Engine::SceneObject> closeButton;
    Engine::Ref<Engine::Button> coinsForAdsButton;
    Engine::Ref<Engine::Text> coinsForAdsText;
    Engine::Ref<Engine::Image> coinsForAdsIcon;
    Engine::Ref<CurrencyUIPanelSimple> balancePanel;
    Engine::Ref<Engine::CanvasGroup> balanceGroup;
    /// Where the flying coins land.
    Engine::Ref<Engine::RectTransform> balanceTarget;
    /// The registered floating cloud the coins-for-ads reward flies with.
    std::string currencyCloudName = "Coins";
    std::shared_ptr<const Engine::Sprite> adsIcon;
    std::shared_ptr<const Engine::Sprite> currencyIcon;
    Engine::Color rewardedPriceColor{1.0f};
    Engine::Color inGamePriceColor{1.0f};
    Engine::Color availablePriceTextColor{1.0f};
    Engine::Color unavailablePriceTextColor{1.0f, 0.3f, 0.3f, 1.0f};
    /// The grid picture's tint, owned and locked.
    Engine::Color openedIconColor{1.0f};
    Engine::Color lockedIconColor{0.45f, 0.5f, 0.55f, 0.8f};

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Redraws the shown tab: its preview, its grid; resetScroll scrolls to the top. Nothing while hidden.
    void InitStoreUI(bool resetScroll);
    /// Refreshes the grid's marks and prices when asked, colours the panel, and lets the grid scroll only
    /// when the tab holds more than six skins.
    void UpdateCurrentPage(bool redrawStorePage);
    /// One button per active tab, in tabs order.
    void InitTabs(TabData::SimpleTabDelegate onTabClicked);
    /// Marks the tab's button, then redraws from the top.
    void SetSelectedTab(const TabData& tab);
    /// Shows a rewarded video; an earned one pays the store's coins when the flying coins reach the
    /// balance (at once, without them, when the page has closed meanwhile).
    void GetCoinsForAdsButton();
    /// Plays the button sound and hides the page.
    void CloseButton();

    /// The skin shown large, or null.
    const SkinData* SelectedProductData() const { return selectedProductData; }
    const std::shared_ptr<const Engine::Sprite>& AdsIcon() const { return adsIcon; }
    /// The 3D preview rig on show, or null (while hidden, or on a 2D tab).
    SkinPreview3D* Preview() const;
    /// The tab buttons made by InitTabs.
    std::vector<UISkinStoreTab*> Tabs() const;
    /// True from the show animation's start to the hide animation's start.
    bool IsShown() const { return shown; }

private:
    // A tab's 3D preview: its rig, made once, and the picture that shows its texture.
    struct PreviewRig {
        std::string tabId;
        Engine::Ref<SkinPreview3D> rig;
        std::shared_ptr<const Engine::Sprite> picture;
    };
    PreviewRig* MakeRig(const TabData& tab);
    void ShowPreview(const TabData& tab);
    void HidePreviews();

    const SkinData* selectedProductData = nullptr;
    std::vector<PreviewRig> rigs;
    // The rig on show, an index into rigs.
    std::optional<size_t> shownRig;
    std::vector<Engine::Ref<UISkinStoreTab>> tabs;
    float panelRestY = 0.0f;
    bool shown = false;
};

} // namespace Velora::SkinStore
