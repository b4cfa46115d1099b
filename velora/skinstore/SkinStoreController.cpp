/*
 * Tracks the selected skin of each tab type and carries out unlocking, buying and selecting. A
 * store registers itself in OnCreated; Init then has its database build the products and gives
 * each type with a real skin an owned selection, which the getters read. A purchase ends in Unlock
 * and, on request, in SelectProduct, which records the choice, redraws the page and raises
 * OnProductSelected. The shared run state holds indices into the registered store's database, so
 * Init must run again when the store is replaced.
 */
#include "velora/skinstore/SkinStoreController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/Ref.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/save/SaveController.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

#include <map>
#include <optional>
#include <string>

namespace Velora::SkinStore {

SkinStoreController::ProductDelegate SkinStoreController::OnProductSelected;

namespace {
struct SkinStoreState {
    Engine::Ref<SkinStoreController> instance;
    // Each tab with skins and its skins, as indices into the database, once Init has run.
    std::vector<SkinsDatabase::TabProducts> products;
    // Index in the products of the selected skin of each tab type.
    std::map<SkinTab, size_t> selected;
    // Index in the database's tabs, the same numbering as the first member of each products entry.
    std::optional<size_t> selectedTab;
    // The delegate is a static outside this state, so its listeners have to be cleared separately.
    void OnRunEnd() { SkinStoreController::OnProductSelected.Clear(); }
};

// The scene's store; a fresh runtime starts without one, and without this run's listeners.
SkinStoreState& Shop() {
    return Engine::RunState<SkinStoreState>();
}

SkinStoreController* Store() {
    return Shop().instance.Get();
}

// The first real skin of a tab type, taking its tabs in tabs order, that passes the test. Both the default
// unlock and the selection fallback use it, so a first start gives away exactly one skin.
template <class Test>
std::optional<size_t> FindProduct(const SkinsDatabase& db, SkinTab type, const Test& test) {
    // The outer loop sets the priority: if tabs 0 and 2 share the type, tab 2 is searched only
    // when tab 0 has no match.
    for (size_t t = 0; t < db.tabs.size(); ++t) {
        if (db.tabs[t].type != type)
            continue;
        // Entries are matched by the tab index they carry, since their position in products need
        // not equal it.
        for (const SkinsDatabase::TabProducts& tab : Shop().products) {
            if (tab.first != t)
                continue;
            for (size_t p : tab.second)
                if (!db.products[p].isDummy && test(db.products[p]))
                    return p;
        }
    }
    return std::nullopt;
}

// The index of a skin of the scene's store, none for a skin from elsewhere.
std::optional<size_t> IndexOf(const SkinsDatabase& db, const SkinData& product) {
    // Compares addresses, not ids, so a copy of a skin is refused. The element at data() + 3 gives
    // 3.
    if (db.products.empty() || &product < db.products.data() ||
        &product >= db.products.data() + db.products.size())
        return std::nullopt;
    return static_cast<size_t>(&product - db.products.data());
}

// A tabId outside the tabs gives none, which makes both selecting and buying refuse the skin.
std::optional<SkinTab> TypeOf(const SkinsDatabase& db, const SkinData& product) {
    if (product.tabId < 0 || static_cast<size_t>(product.tabId) >= db.tabs.size())
        return std::nullopt;
    return db.tabs[static_cast<size_t>(product.tabId)].type;
}

// The store page shows the change; a hidden page ignores it.
void RedrawStorePage() {
    if (UISkinStore* page = UIController::GetPage<UISkinStore>())
        page->InitStoreUI(false);
}

void OnTabClicked(const TabData& tab) {
    SkinStoreState& s = Shop();
    const SkinStoreController* store = s.instance.Get();
    if (store == nullptr)
        return;
    // Matched by uniqueId rather than by address, so the tab passed in may be a copy.
    for (size_t t = 0; t < store->database.tabs.size(); ++t)
        if (store->database.tabs[t].uniqueId == tab.uniqueId)
            s.selectedTab = t;
    if (UISkinStore* page = UIController::GetPage<UISkinStore>())
        page->SetSelectedTab(tab);
}

void Unlock(const SkinData& product) {
    // An owned skin does not request a save, so Init can call this on every start without causing
    // needless writes.
    if (product.IsUnlocked())
        return;
    product.SetUnlocked(true);
    SaveController::MarkAsSaveIsRequired();
}

// An earned video toward the skin with this id, looked up again: the scene may have changed meanwhile.
void OnVideoEarned(const std::string& uniqueId, bool select) {
    SkinStoreController* store = Store();
    if (store == nullptr)
        return;
    for (const SkinData& product : store->database.products) {
        if (product.uniqueId != uniqueId || product.isDummy || product.save == nullptr)
            continue;
        product.SetRewardedVideoWatchedAmount(product.RewardedVideoWatchedAmount() + 1);
        SaveController::MarkAsSaveIsRequired();
        // With a cost of 3 and two videos already counted, this one makes 3 and unlocks the skin;
        // at 1 of 3 only the count is saved.
        if (product.RewardedVideoWatchedAmount() >= product.cost) {
            Unlock(product);
            if (select)
                SkinStoreController::SelectProduct(product);
        }
        // Needed even when the skin stays locked or is not selected, because its video count has
        // changed.
        RedrawStorePage();
        return;
    }
}
} // namespace

void SkinStoreController::Init() {
    SkinStoreState& s = Shop();
    // Cleared before the store is looked up, so without a store no indices into an earlier
    // database remain.
    s.products.clear();
    s.selected.clear();
    s.selectedTab.reset();
    SkinStoreController* store = s.instance.Get();
    if (store == nullptr)
        return;
    SkinsDatabase& db = store->database;
    s.products = db.Init();
    for (SkinTab type : SkinsDatabase::TAB_TYPES) {
        const std::optional<size_t> first = FindProduct(db, type, [](const SkinData&) { return true; });
        // A type without a real skin gets no entry in selected, and GetSelectedProductData then
        // logs an error and returns null.
        if (!first)
            continue;
        // The first skin is given away even when another one is the stored choice, so there is an
        // owned skin to fall back on.
        Unlock(db.products[*first]);
        const std::string stored = db.SelectedId(type);
        std::optional<size_t> found;
        if (!stored.empty())
            found =
                FindProduct(db, type, [&](const SkinData& product) { return product.uniqueId == stored; });
        // An id that is empty or no longer found falls back to the first skin. The stored id
        // itself is not rewritten here.
        const size_t chosen = found.value_or(*first);
        // Keeps the rule that a selected skin is owned, even if its own save says otherwise.
        Unlock(db.products[chosen]);
        s.selected[type] = chosen;
    }
    if (!db.tabs.empty())
        s.selectedTab = 0;
    // The page gets its tabs last, so whatever it asks of this class already reflects the new
    // products and selection.
    if (UISkinStore* page = UIController::GetPage<UISkinStore>())
        page->InitTabs(OnTabClicked);
}

void SkinStoreController::OpenStore() {
    UIController::ShowPage<UISkinStore>();
}

bool SkinStoreController::SelectProduct(const SkinData& product) {
    SkinStoreController* store = Store();
    if (store == nullptr || product.isDummy || !product.IsUnlocked())
        return false;
    SkinsDatabase& db = store->database;
    const std::optional<size_t> index = IndexOf(db, product);
    const std::optional<SkinTab> type = TypeOf(db, product);
    if (!index || !type) {
        Engine::Log::Error("[Skin Store]: skin " + product.uniqueId + " is not one of the store's");
        return false;
    }
    if (db.SetSelectedId(*type, product.uniqueId))
        SaveController::MarkAsSaveIsRequired();
    // Recorded before the redraw and the event, so a listener calling GetSelectedProductData gets
    // the new skin. The event is raised even when the same skin is chosen again.
    Shop().selected[*type] = *index;
    RedrawStorePage();
    OnProductSelected.Raise(*type, product);
    return true;
}

bool SkinStoreController::BuyProduct(const SkinData& product, bool select, bool free) {
    SkinStoreController* store = Store();
    // Checked before any payment, so no currency or video is spent on a skin that SelectProduct
    // would reject.
    if (store == nullptr || product.isDummy || !IndexOf(store->database, product) ||
        !TypeOf(store->database, product))
        return false;
    // An owned skin is not paid for again; the call becomes a plain selection, whatever select
    // says.
    if (product.IsUnlocked())
        return SelectProduct(product);
    if (free) {
        Unlock(product);
        if (select)
            SelectProduct(product);
        return true;
    }
    if (product.purchaseType == SkinData::PurchaseType::InGameCurrency) {
        // A negative cost is refused because subtracting it would add currency. With a cost of 100
        // and a balance of 80, nothing is taken.
        if (product.cost < 0 || !CurrenciesController::HasAmount(product.currency, product.cost))
            return false;
        CurrenciesController::Substract(product.currency, product.cost);
        Unlock(product);
        if (select)
            SelectProduct(product);
        return true;
    }
    // The callback captures the id by value, not the product reference, which may dangle by the
    // time the video ends.
    AdsManager::ShowRewardBasedVideo(
        [uniqueId = product.uniqueId, select](bool hasReward) {
            if (hasReward)
                OnVideoEarned(uniqueId, select);
        },
        true);
    // False here means not bought yet: the reward is counted in OnVideoEarned, and one video may
    // not cover the cost.
    return false;
}

// Registering builds nothing; Init has to follow to fill the products and the selection from this
// store.
void SkinStoreController::OnCreated() {
    Shop().instance = Engine::Ref<SkinStoreController>(*this);
}

const SkinData* SkinStoreController::GetSelectedProductData(SkinTab tab) {
    const SkinStoreController* store = Store();
    if (store == nullptr) {
        Engine::Log::Error("[Skin Store]: there is no skin store in the scene");
        return nullptr;
    }
    const SkinsDatabase& db = store->database;
    const std::map<SkinTab, size_t>& selected = Shop().selected;
    // The size check guards against an index that no longer fits the database. The returned
    // pointer leads into that database, so callers should not keep it beyond the store's life.
    if (const auto chosen = selected.find(tab);
        chosen != selected.end() && chosen->second < db.products.size())
        return &db.products[chosen->second];
    Engine::Log::Error("[Skin Store]: no skin of tab type " + std::to_string(static_cast<int>(tab)));
    return nullptr;
}

const SkinData* SkinStoreController::GetSelectedProductData(const TabData& tab) {
    return GetSelectedProductData(tab.type);
}

// The id only leads to the tab's type, so two tabs of one type share the same selected skin.
const SkinData* SkinStoreController::GetSelectedProductData(int32_t tabId) {
    const TabData* tab = GetTab(tabId);
    return tab != nullptr ? GetSelectedProductData(tab->type) : nullptr;
}

const Engine::Template* SkinStoreController::GetSelectedTemplate(SkinTab tab) {
    const SkinData* product = GetSelectedProductData(tab);
    return product != nullptr ? &product->skinTemplate : nullptr;
}

const Engine::Template* SkinStoreController::GetSelectedTemplate(const TabData& tab) {
    return GetSelectedTemplate(tab.type);
}

const Engine::Template* SkinStoreController::GetSelectedTemplate(int32_t tabId) {
    const SkinData* product = GetSelectedProductData(tabId);
    return product != nullptr ? &product->skinTemplate : nullptr;
}

std::vector<const SkinData*> SkinStoreController::GetProducts(const TabData& tab) {
    std::vector<const SkinData*> found;
    const SkinStoreController* store = Store();
    if (store == nullptr)
        return found;
    const SkinsDatabase& db = store->database;
    // Placeholder slots are not filtered out here, unlike in FindProduct. A tab without an entry
    // gives an empty list.
    for (const SkinsDatabase::TabProducts& entry : Shop().products)
        if (db.tabs[entry.first].uniqueId == tab.uniqueId) {
            for (size_t p : entry.second)
                found.push_back(&db.products[p]);
            break;
        }
    return found;
}

const TabData* SkinStoreController::GetTab(int32_t tabId) {
    const SkinStoreController* store = Store();
    if (store == nullptr || tabId < 0 || static_cast<size_t>(tabId) >= store->database.tabs.size())
        return nullptr;
    return &store->database.tabs[static_cast<size_t>(tabId)];
}

const TabData* SkinStoreController::SelectedTabData() {
    const std::optional<size_t> tab = Shop().selectedTab;
    // Goes through GetTab for its bounds check, so an index left from a larger database gives
    // null.
    return tab ? GetTab(static_cast<int32_t>(*tab)) : nullptr;
}

int32_t SkinStoreController::TabsCount() {
    const SkinStoreController* store = Store();
    return store != nullptr ? static_cast<int32_t>(store->database.tabs.size()) : 0;
}

int32_t SkinStoreController::CoinsForAdsAmount() {
    const SkinStoreController* store = Store();
    return store != nullptr ? store->database.coinsForAdsAmount : 0;
}

CurrencyType SkinStoreController::CoinsForAdsCurrency() {
    const SkinStoreController* store = Store();
    return store != nullptr ? store->database.currencyForAds : CurrencyType::Coins;
}

} // namespace Velora::SkinStore
