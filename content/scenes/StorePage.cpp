/*
 * Builds the store page's object tree in code and hands the page references to the parts it works
 * with later. Build makes a full-size background, a safe area and a panel inside it, then calls
 * Grid, Preview, TopRow and CoinsForAds, which add children to that panel and fill fields of the
 * page. Grid has to run first, because its covers reach over the places the other parts take, and
 * later children are drawn on top. StyleTab stands apart and sets the look of one tab.
 */
#include "content/scenes/StorePage.h"

#include "content/art/IconSprites.h"
#include "content/art/ProceduralSprite.h"
#include "content/art/WindowColours.h"
#include "content/templates/PressedTint.h"
#include "content/templates/StoreTemplates.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/skinstore/TabData.h"
#include "velora/skinstore/UISkinItemsGrid.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/PressedScale.h"

namespace Velora::Tidewatch::Content::StorePage {

namespace {
using namespace WindowParts;

// Canvas units of the 1080 x 1920 reference, measured down from the top of the safe area.
constexpr float TOP_ROW = 120.0f;
constexpr float EDGE_MARGIN = 40.0f;
constexpr float BUTTON_SIZE = 150.0f;
constexpr float ICON_SIZE = 96.0f;
// The Y values are centres, except the grid panel's top. The preview spans -220 to -680, the tabs
// -702 to -798, the grid panel starts at -830 and the ads button spans -1550 to -1700, so moving
// one part means checking its neighbours.
constexpr float PREVIEW_Y = -450.0f;
const glm::vec2 PREVIEW_SIZE{1000.0f, 460.0f};
constexpr float TABS_Y = -750.0f;
constexpr float GRID_PANEL_TOP = -830.0f;
constexpr float GRID_PADDING = 40.0f;
constexpr float GRID_GAP = 40.0f;
// The grid panel's height follows from this count, while the ads button below keeps its fixed
// place, so another row would push the panel's foot towards the button.
constexpr int GRID_ROWS_SHOWN = 2;
constexpr float ADS_BUTTON_Y = -1625.0f;
const glm::vec2 ADS_BUTTON_SIZE{560.0f, 150.0f};
// Taller than any screen, so the covers hide everything scrolled out of the grid.
constexpr float COVER_HEIGHT = 3000.0f;

// The root image, the covers and every styled tab share this colour. A cover in another shade
// would show as a band across the page.
const Engine::Color BACKGROUND{0.03f, 0.20f, 0.29f, 1.0f};
const Engine::Color PANEL{0.07f, 0.31f, 0.42f, 1.0f};
const Engine::Color PREVIEW_PANEL{0.12f, 0.45f, 0.56f, 1.0f};
const Engine::Color PRODUCT_BACKGROUND{0.90f, 0.96f, 0.97f, 1.0f};
const Engine::Color TAB_ACTIVE{0.98f, 0.50f, 0.16f, 1.0f};
const Engine::Color TAB_DISABLED{0.10f, 0.36f, 0.46f, 1.0f};
const Engine::Color BUTTON_FILL{0.04f, 0.18f, 0.27f, 0.9f};
const Engine::Color COUNTER_FILL{0.02f, 0.10f, 0.15f, 0.8f};
const Engine::Color COIN_GOLD{1.0f, 0.80f, 0.20f, 1.0f};
const Engine::Color VIDEO_PRICE{0.36f, 0.30f, 0.78f, 1.0f};
const Engine::Color COIN_PRICE{0.05f, 0.22f, 0.32f, 1.0f};
const Engine::Color UNAVAILABLE{1.0f, 0.45f, 0.40f, 1.0f};
// A locked boat keeps its colours, a little shaded, so the player sees what the price buys.
const Engine::Color LOCKED_ICON{0.78f, 0.82f, 0.86f, 1.0f};

// There is one gap fewer than there are rows: two rows need two items and a single gap of 40.
float ViewportHeight() {
    return GRID_ROWS_SHOWN * STORE_ITEM_SIZE + (GRID_ROWS_SHOWN - 1) * GRID_GAP;
}

// Full-width bands in the background colour above and below the grid's panel: the grid's items scroll
// under them, so nothing shows outside the panel.
void Covers(Engine::SceneObject& parent, float panelTop, float panelBottom) {
    // Both covers hang from their top edge. The upper one therefore starts a whole cover height
    // above the panel, at -830 + 3000 = 2170, and ends exactly at -830; the lower one starts at
    // the panel's foot.
    for (const auto& [name, top] :
         {std::pair{"TopCover", panelTop + COVER_HEIGHT}, std::pair{"BottomCover", panelBottom}}) {
        Engine::SceneObject& cover = Child(parent, name);
        Engine::RectTransform& rect = Engine::RectTransform::Of(cover);
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetAnchoredPosition({0.0f, top});
        // The anchors already span the parent's width, so the x value is added to it: 3000 units
        // more on each side, which carries the covers past the safe area's edges.
        rect.SetSizeDelta({2.0f * COVER_HEIGHT, COVER_HEIGHT});
        auto& image = cover.AddComponent<Engine::Image>();
        image.SetColor(BACKGROUND);
        // A cover is only paint; as a raycast target it could take touches meant for what it
        // overlaps.
        image.SetRaycastTarget(false);
    }
}

void Grid(SkinStore::UISkinStore& page, Engine::SceneObject& panel) {
    const float viewportHeight = ViewportHeight();
    const float panelHeight = viewportHeight + 2.0f * GRID_PADDING;
    // Half the height below the top edge gives the centre. The panel and the viewport share it,
    // which leaves GRID_PADDING free above and below the items.
    const float panelCentre = GRID_PANEL_TOP - panelHeight * 0.5f;
    // Three cells and two gaps, so the width fits the layout only while UISkinItemsGrid::COLUMNS
    // is 3.
    const float width = 3.0f * STORE_ITEM_SIZE + 2.0f * GRID_GAP;
    RoundedPanel(panel, "GridPanel", PANEL, 48.0f, {0.5f, 1.0f}, {0.0f, panelCentre},
                 {width + 2.0f * GRID_PADDING, panelHeight});

    // The viewport gets no mask here. Rows scrolled out of it are hidden by the covers, which must
    // be made after it to lie on top.
    Engine::SceneObject& viewport = Child(panel, "Viewport");
    Engine::RectTransform& viewRect =
        Place(viewport, {0.5f, 1.0f}, {0.0f, panelCentre}, {width, viewportHeight});
    Engine::SceneObject& content = Child(viewport, "Content");
    Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
    // Anchored and pivoted at the top, the content keeps its first row in place and grows
    // downwards when its height changes. It starts exactly as tall as the viewport, so there is
    // nothing to scroll yet.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    contentRect.SetSizeDelta({0.0f, viewportHeight});
    auto& layout = content.AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize(glm::vec2(STORE_ITEM_SIZE));
    layout.SetSpacing(glm::vec2(GRID_GAP));
    layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(SkinStore::UISkinItemsGrid::COLUMNS);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto& grid = content.AddComponent<SkinStore::UISkinItemsGrid>();
    grid.content = contentRect;
    grid.store = page;
    // These repeat the cell size and gap given to the layout group; change them together, as both
    // describe the same rows.
    grid.cellHeight = STORE_ITEM_SIZE;
    grid.rowSpacing = GRID_GAP;
    page.grid = grid;
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.content = contentRect;
    scroll.viewport = viewRect;
    page.scroll = scroll;

    Covers(panel, GRID_PANEL_TOP, GRID_PANEL_TOP - panelHeight);
    // A soft band at the grid's foot says there is more below.
    // A short bar under the grid, shown only when the grid scrolls, says there is more to see.
    page.scrollBar = Shape(panel, "ScrollHint", "Pill", Engine::Color(1.0f, 1.0f, 1.0f, 0.5f), {0.5f, 1.0f},
                           {0.0f, GRID_PANEL_TOP - panelHeight - 16.0f}, {120.0f, 10.0f})
                         .GetSceneObject();
}

void Preview(SkinStore::UISkinStore& page, Engine::SceneObject& panel) {
    Engine::SceneObject& group = Child(panel, "PreviewGroup");
    Stretch(group);
    // The panel, picture and name sit under one canvas group, so the page can fade them as one.
    page.previewGroup = group.AddComponent<Engine::CanvasGroup>();
    RoundedPanel(group, "PreviewPanel", PREVIEW_PANEL, 60.0f, {0.5f, 1.0f}, {0.0f, PREVIEW_Y}, PREVIEW_SIZE);
    Engine::Image& image = Shape(group, "Preview", "", Engine::Color(1.0f), {0.5f, 1.0f},
                                 {0.0f, PREVIEW_Y + 30.0f}, {560.0f, 400.0f});
    image.SetPreserveAspect(true);
    page.previewImage = image;
    // The name's centre lies 46 above the panel's foot, at -634. With a height of 80 it ends at
    // -674, just inside the panel's edge at -680.
    page.previewName = Label(group, "Name", "", 60.0f, WindowColours::TEXT_ON_SEA, {0.5f, 1.0f},
                             {0.0f, PREVIEW_Y - PREVIEW_SIZE.y * 0.5f + 46.0f}, {900.0f, 80.0f});
}

void TopRow(SkinStore::UISkinStore& page, Engine::SceneObject& panel) {
    Label(panel, "Title", "STORE", 84.0f, WindowColours::TEXT_ON_SEA, {0.5f, 1.0f}, {0.0f, -TOP_ROW},
          {500.0f, 120.0f});

    // The offset is the margin plus half the button, 40 + 75 = 115, which puts the disc's left
    // edge on the margin.
    Engine::Image& close = Shape(panel, "CloseButton", "Disc", BUTTON_FILL, {0.0f, 1.0f},
                                 {EDGE_MARGIN + BUTTON_SIZE * 0.5f, -TOP_ROW}, {BUTTON_SIZE, BUTTON_SIZE});
    close.SetRaycastTarget(true);
    Engine::SceneObject& closeObject = close.GetSceneObject();
    Shape(closeObject, "Icon", IconSprites::CLOSE, WindowColours::TEXT_ON_SEA, {0.5f, 0.5f}, {0.0f, 0.0f},
          {ICON_SIZE, ICON_SIZE});
    closeObject.AddComponent<PressedScale>();
    // The click handler keeps a Ref and checks what Get returns, so a click that finds no page
    // does nothing.
    const Engine::Ref<SkinStore::UISkinStore> self(page);
    closeObject.AddComponent<Engine::Button>().onClick.Add([self] {
        if (SkinStore::UISkinStore* store = self.Get())
            store->CloseButton();
    });
    page.closeButton = closeObject;

    Engine::SceneObject& coins = Child(panel, "CoinsPanel");
    // Placed by its centre: 140 is half the width of 280, so the right edge ends at EDGE_MARGIN,
    // mirroring the close button.
    Place(coins, {1.0f, 1.0f}, {-EDGE_MARGIN - 140.0f, -TOP_ROW}, {280.0f, 110.0f});
    auto& pill = coins.AddComponent<Engine::Image>();
    pill.SetSprite(ProceduralSprite("Pill"));
    pill.SetColor(COUNTER_FILL);
    pill.SetRaycastTarget(false);
    page.balanceGroup = coins.AddComponent<Engine::CanvasGroup>();
    Engine::Image& coin =
        Shape(coins, "Coin", IconSprites::COIN, COIN_GOLD, {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
    // The target is the coin icon's own rectangle, not the whole counter's.
    page.balanceTarget = Engine::RectTransform::Of(coin.GetSceneObject());
    auto& balance = coins.AddComponent<CurrencyUIPanelSimple>();
    balance.SetUpdateOnChange(true);
    balance.SetText(&Label(coins, "Amount", "0", 56.0f, WindowColours::TEXT_ON_SEA, {0.5f, 0.5f},
                           {40.0f, 0.0f}, {180.0f, 100.0f}));
    page.balancePanel = balance;
}

void CoinsForAds(SkinStore::UISkinStore& page, Engine::SceneObject& panel) {
    Engine::SceneObject& holder = RoundedPanel(panel, "CoinsForAdsButton", WindowColours::ACCEPT, 40.0f,
                                               {0.5f, 1.0f}, {0.0f, ADS_BUTTON_Y}, ADS_BUTTON_SIZE);
    // Icon sizes and insets scale with the button's height. At 150 the video icon is 82.5 wide and
    // centred 90 from the left edge, the coin is 75 wide and centred 90 from the right, and the
    // label fits between them.
    const float h = ADS_BUTTON_SIZE.y;
    Shape(holder, "Video", IconSprites::VIDEO, WindowColours::ACCEPT_TEXT, {0.0f, 0.5f}, {h * 0.6f, 0.0f},
          glm::vec2(h * 0.55f));
    page.coinsForAdsText = Label(holder, "Label", "GET", 50.0f, WindowColours::ACCEPT_TEXT, {0.5f, 0.5f},
                                 {10.0f, 0.0f}, {220.0f, h});
    page.coinsForAdsIcon = Shape(holder, "Reward", IconSprites::COIN, COIN_GOLD, {1.0f, 0.5f},
                                 {-h * 0.6f, 0.0f}, glm::vec2(h * 0.5f));
    holder.AddComponent<PressedTint>();
    const Engine::Ref<SkinStore::UISkinStore> self(page);
    auto& button = holder.AddComponent<Engine::Button>();
    button.onClick.Add([self] {
        if (SkinStore::UISkinStore* store = self.Get())
            store->GetCoinsForAdsButton();
    });
    page.coinsForAdsButton = button;
}
} // namespace

// Call this once per page: every call adds components and children without looking for earlier
// ones.
void Build(SkinStore::UISkinStore& page) {
    Engine::SceneObject& root = page.GetSceneObject();
    // The background sits on the root, outside the safe area, so it also fills the strips beside a
    // notch that the controls keep clear of.
    auto& shade = root.AddComponent<Engine::Image>();
    shade.SetColor(BACKGROUND);
    page.background = shade;
    Engine::SceneObject& safeArea = Child(root, "SafeArea");
    NotchSaveArea::RegisterRectTransform(Stretch(safeArea));
    Engine::SceneObject& panel = Child(safeArea, "Panel");
    page.panel = Stretch(panel);

    Grid(page, panel);
    Preview(page, panel);
    Engine::SceneObject& tabs = Child(panel, "Tabs");
    Place(tabs, {0.5f, 1.0f}, {0.0f, TABS_Y}, {1000.0f, 96.0f});
    auto& row = tabs.AddComponent<Engine::GridLayoutGroup>();
    // Three tabs and two gaps take 3 * 300 + 2 * 20 = 940 of the row's 1000 units; a fourth would
    // not fit on one line.
    row.SetCellSize({300.0f, 96.0f});
    row.SetSpacing({20.0f, 0.0f});
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    page.tabsContainer = tabs;
    TopRow(page, panel);
    CoinsForAds(page, panel);

    // The page receives templates here, not finished items or tabs; the grid's content and the tab
    // row are still empty when Build returns.
    page.itemTemplate = StoreItemTemplate();
    page.tabTemplate = StoreTabTemplate();
    page.currencyIcon = ProceduralSprite(IconSprites::COIN);
    page.adsIcon = ProceduralSprite(IconSprites::VIDEO);
    page.currencyCloudName = "Coin";
    page.rewardedPriceColor = VIDEO_PRICE;
    page.inGamePriceColor = COIN_PRICE;
    page.availablePriceTextColor = WindowColours::TEXT_ON_SEA;
    page.unavailablePriceTextColor = UNAVAILABLE;
    page.lockedIconColor = LOCKED_ICON;
}

void StyleTab(SkinStore::TabData& tab) {
    // The 3D preview type and the rig template belong together, so change them as a pair.
    tab.previewType = SkinStore::PreviewType::Preview_3D;
    tab.previewTemplate = SkinPreviewRigTemplate();
    tab.backgroundColor = BACKGROUND;
    tab.panelColor = PANEL;
    tab.tabActiveColor = TAB_ACTIVE;
    tab.tabDisabledColor = TAB_DISABLED;
    tab.productBackgroundColor = PRODUCT_BACKGROUND;
}

} // namespace Velora::Tidewatch::Content::StorePage
