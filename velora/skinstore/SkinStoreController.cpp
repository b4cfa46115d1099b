#include "velora/skinstore/SkinStoreController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/Ref.h"

namespace Velora::SkinStore {

SkinStoreController::ProductDelegate SkinStoreController::OnProductSelected;

namespace {
struct State {
    Engine::Ref<SkinStoreController> instance;
    void OnRunEnd() { SkinStoreController::OnProductSelected.Clear(); }
};

// The scene's store; a fresh runtime starts without one, and without this run's listeners.
Engine::Ref<SkinStoreController>& Instance() {
    return Engine::RunState<State>().instance;
}
} // namespace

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
    for (size_t t = 0; t < db.tabs.size(); ++t) {
        if (db.tabs[t].type != tab)
            continue;
        for (const SkinData& product : db.products)
            if (product.tabId == static_cast<int32_t>(t))
                return &product;
    }
    Engine::Log::Error("[Skin Store]: no skin of tab type " + std::to_string(static_cast<int>(tab)));
    return nullptr;
}

const Engine::Template* SkinStoreController::GetSelectedTemplate(SkinTab tab) {
    const SkinData* product = GetSelectedProductData(tab);
    return product != nullptr ? &product->skinTemplate : nullptr;
}

} // namespace Velora::SkinStore
