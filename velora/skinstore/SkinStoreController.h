#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "velora/currencies/CurrencyType.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinTab.h"
#include "velora/skinstore/SkinsDatabase.h"
#include "velora/skinstore/TabData.h"

#include <cstdint>
#include <vector>

namespace Velora::SkinStore {

/// The skin store of the scene: the authored skins, which are owned, and for each kind the one selected.
/// Its operations are static and act on the store of the current scene.
class SkinStoreController : public Engine::Component {
public:
    /// Raised when a skin is selected, with its tab type.
    using ProductDelegate = Engine::Event<SkinTab, const SkinData&>;

    /// The authored tabs and skins.
    SkinsDatabase database;

    /// Loads every skin's progress and the selection. For each tab type the stored skin is selected
    /// while it still exists; otherwise the first real skin of that type's first tab with one (the same
    /// skin a first start gives away), and the stored choice stays until the player picks another.
    static void Init();
    /// Shows the store page.
    static void OpenStore();

    /// Selects an owned skin of this store; false for a locked or dummy one. A changed selection marks
    /// the save as required.
    static bool SelectProduct(const SkinData& product);
    /// Selects an owned skin; otherwise unlocks it when free, or pays its coins when the balance covers
    /// them (a short balance changes nothing). A rewarded-video skin shows a video and answers false: each
    /// earned video counts toward its cost, and the last one unlocks it (and selects it when asked).
    static bool BuyProduct(const SkinData& product, bool select, bool free);

    /// The selected skin of a tab type; none, logged, when the store or the type has no skin.
    static const SkinData* GetSelectedProductData(SkinTab tab);
    static const SkinData* GetSelectedProductData(const TabData& tab);
    /// None when tabId names no tab.
    static const SkinData* GetSelectedProductData(int32_t tabId);
    /// The template of the selected skin, or none.
    static const Engine::Template* GetSelectedTemplate(SkinTab tab);
    static const Engine::Template* GetSelectedTemplate(const TabData& tab);
    static const Engine::Template* GetSelectedTemplate(int32_t tabId);

    /// A tab's skins in display order; empty for a tab with none or before Init.
    static std::vector<const SkinData*> GetProducts(const TabData& tab);
    /// None when tabId names no tab.
    static const TabData* GetTab(int32_t tabId);
    /// The tab the store page shows: the first tab after Init.
    static const TabData* SelectedTabData();
    static int32_t TabsCount();
    static int32_t CoinsForAdsAmount();
    static CurrencyType CoinsForAdsCurrency();

    /// Raised when a skin is selected.
    static ProductDelegate OnProductSelected;

protected:
    void OnCreated() override;
};

} // namespace Velora::SkinStore
