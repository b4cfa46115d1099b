#pragma once

#include "velora/currencies/CurrencyType.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinTab.h"
#include "velora/skinstore/TabData.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velora {
class SimpleStringSave;
} // namespace Velora

namespace Velora::SkinStore {

/// The authored store: its tabs, every skin in display order, and the coins a rewarded video pays.
struct SkinsDatabase {
    /// One tab's skins, as indices into products, in display order.
    using TabProducts = std::pair<size_t, std::vector<size_t>>;

    /// Every tab type, in declaration order.
    static constexpr std::array TAB_TYPES{SkinTab::Boats};

    std::vector<TabData> tabs;
    std::vector<SkinData> products;
    /// What the store's coins-for-ads button pays per earned video.
    int32_t coinsForAdsAmount = 0;
    CurrencyType currencyForAds = CurrencyType::Coins;
    /// The persisted selection of each tab type: the selected skin's uniqueId.
    std::map<SkinTab, std::shared_ptr<SimpleStringSave>> selectedProducts;

    /// Attaches every skin's save and each tab type's stored selection; returns each tab with skins,
    /// in the order tabs first appear among the skins. A skin naming no tab is left out, logged.
    std::vector<TabProducts> Init();

    /// The stored selection of a tab type, empty when none.
    std::string SelectedId(SkinTab type) const;
    /// Stores the selection of a tab type; false when it did not change.
    bool SetSelectedId(SkinTab type, const std::string& uniqueId);

    /// The save name of a tab type's selection, "Skin Store Type: " + the type's name.
    static std::string SelectionSaveName(SkinTab type);
};

} // namespace Velora::SkinStore
