/*
 * Groups the authored skins by tab, attaches the saves, and keeps one stored uniqueId for each tab
 * type. Init comes first: until it has filled selectedProducts, SelectedId answers an empty string
 * and SetSelectedId answers false. The groups hold indices into products, so they stay meaningful
 * only while that vector keeps its order.
 */
#include "velora/skinstore/SkinsDatabase.h"

#include "engine/runtime/Log.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleStringSave.h"

namespace Velora::SkinStore {

namespace {
// These words become part of the save name, so changing one makes its stored selection
// unreachable.
const char* TypeName(SkinTab type) {
    switch (type) {
    case SkinTab::Boats:
        return "Boats";
    }
    return "Unknown";
}
} // namespace

std::vector<SkinsDatabase::TabProducts> SkinsDatabase::Init() {
    std::vector<TabProducts> map;
    for (size_t p = 0; p < products.size(); ++p) {
        SkinData& skin = products[p];
        // With two tabs, ids 0 and 1 pass, while -1 and 2 are logged and skipped before the skin's
        // own Init.
        if (skin.tabId < 0 || static_cast<size_t>(skin.tabId) >= tabs.size()) {
            Engine::Log::Error("[Skin Store]: skin " + skin.uniqueId + " names tab " +
                               std::to_string(skin.tabId) + ", which does not exist");
            continue;
        }
        const auto tab = static_cast<size_t>(skin.tabId);
        // Skins naming tabs 1, 0, 1 give the groups 1 with {0, 2} and then 0 with {1}.
        auto entry = map.begin();
        while (entry != map.end() && entry->first != tab)
            ++entry;
        if (entry == map.end())
            entry = map.insert(map.end(), TabProducts{tab, {}});
        entry->second.push_back(p);
        skin.Init();
    }
    selectedProducts.clear();
    for (SkinTab type : TAB_TYPES)
        selectedProducts[type] = SaveController::GetSaveObject<SimpleStringSave>(SelectionSaveName(type));
    return map;
}

std::string SkinsDatabase::SelectedId(SkinTab type) const {
    const auto stored = selectedProducts.find(type);
    return stored != selectedProducts.end() && stored->second != nullptr ? stored->second->Value()
                                                                         : std::string();
}

bool SkinsDatabase::SetSelectedId(SkinTab type, const std::string& uniqueId) {
    const auto stored = selectedProducts.find(type);
    if (stored == selectedProducts.end() || stored->second == nullptr || stored->second->Value() == uniqueId)
        return false;
    stored->second->SetValue(uniqueId);
    return true;
}

std::string SkinsDatabase::SelectionSaveName(SkinTab type) {
    return std::string("Skin Store Type: ") + TypeName(type);
}

} // namespace Velora::SkinStore
