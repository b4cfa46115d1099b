#include "velora/skinstore/SkinStoreController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/Ref.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleStringSave.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Velora::SkinStore {

SkinStoreController::ProductDelegate SkinStoreController::OnProductSelected;

namespace {
struct State {
    Engine::Ref<SkinStoreController> instance;
    // Index in the products of the selected skin of each tab type, once Init has run.
    std::map<SkinTab, size_t> selected;
    void OnRunEnd() { SkinStoreController::OnProductSelected.Clear(); }
};

// The scene's store; a fresh runtime starts without one, and without this run's listeners.
Engine::Ref<SkinStoreController>& Instance() {
    return Engine::RunState<State>().instance;
}

constexpr std::array TAB_TYPES{std::pair{SkinTab::Boats, "Boats"}};

// The first skin of a tab type's tabs, in tab order, that passes the test.
template <class Test>
std::optional<size_t> FindProduct(const SkinsDatabase& db, SkinTab type, const Test& test) {
    for (size_t t = 0; t < db.tabs.size(); ++t) {
        if (db.tabs[t].type != type)
            continue;
        for (size_t p = 0; p < db.products.size(); ++p)
            if (db.products[p].tabId == static_cast<int32_t>(t) && test(db.products[p]))
                return p;
    }
    return std::nullopt;
}
} // namespace

void SkinStoreController::Init() {
    State& s = Engine::RunState<State>();
    s.selected.clear();
    const SkinStoreController* store = s.instance.Get();
    if (store == nullptr)
        return;
    for (const auto& [type, name] : TAB_TYPES) {
        const std::shared_ptr<SimpleStringSave> stored =
            SaveController::GetSaveObject<SimpleStringSave>(std::string("Skin Store Type: ") + name);
        std::optional<size_t> found;
        if (stored != nullptr && !stored->Value().empty())
            found = FindProduct(store->database, type,
                                [&](const SkinData& product) { return product.uniqueId == stored->Value(); });
        if (!found)
            found = FindProduct(store->database, type, [](const SkinData&) { return true; });
        if (found)
            s.selected[type] = *found;
    }
}

void SkinStoreController::OnCreated() {
    Instance() = Engine::Ref<SkinStoreController>(*this);
}

const SkinData* SkinStoreController::GetSelectedProductData(SkinTab tab) {
    const SkinStoreController* store = Instance().Get();
    if (store == nullptr) {
        Engine::Log::Error("[Skin Store]: there is no skin store in the scene");
        return nullptr;
    }
    const SkinsDatabase& db = store->database;
    const std::map<SkinTab, size_t>& selected = Engine::RunState<State>().selected;
    if (const auto chosen = selected.find(tab);
        chosen != selected.end() && chosen->second < db.products.size())
        return &db.products[chosen->second];
    if (const std::optional<size_t> first = FindProduct(db, tab, [](const SkinData&) { return true; }))
        return &db.products[*first];
    Engine::Log::Error("[Skin Store]: no skin of tab type " + std::to_string(static_cast<int>(tab)));
    return nullptr;
}

const Engine::Template* SkinStoreController::GetSelectedTemplate(SkinTab tab) {
    const SkinData* product = GetSelectedProductData(tab);
    return product != nullptr ? &product->skinTemplate : nullptr;
}

} // namespace Velora::SkinStore
