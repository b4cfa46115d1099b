#include "velora/skinstore/SkinStoreController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace Velora::SkinStore {

SkinStoreController::ProductDelegate SkinStoreController::OnProductSelected;

namespace {
Engine::Ref<SkinStoreController> instance;
bool resetRegistered = false;

void RegisterReset() {
    if (resetRegistered)
        return;
    resetRegistered = true;
    Engine::Runtime::AddShutdownHook([] {
        instance.Reset();
        SkinStoreController::OnProductSelected.Clear();
        resetRegistered = false;
    });
}
} // namespace

void SkinStoreController::OnCreated() {
    instance = Engine::Ref<SkinStoreController>(*this);
    RegisterReset();
}

const SkinData* SkinStoreController::GetSelectedProductData(SkinTab tab) {
    const SkinStoreController* store = instance.Get();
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
