/*
 * Fills the scroll's content with pooled skin items and keeps them in step with the selection and
 * the balance. Init returns the previous items before taking new ones, UpdateItems refreshes those
 * in place, and ReturnItems ends their use. Items are held as Refs, and Items() filters out those
 * whose object is gone.
 */
#include "velora/skinstore/UISkinItemsGrid.h"

#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolManager.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/UISkinItem.h"
#include "velora/skinstore/UISkinStore.h"

namespace Velora::SkinStore {

void UISkinItemsGrid::Init(const std::vector<const SkinData*>& products,
                           const std::string& selectedProductId) {
    ReturnItems();
    std::shared_ptr<Pool> pool = PoolManager::GetPoolByName(UISkinStore::STORE_ITEM_POOL_NAME);
    Engine::RectTransform* grid = content.Get();
    if (!pool || grid == nullptr)
        return;
    for (const SkinData* skin : products) {
        Engine::SceneObject* object = pool->GetPooledObject(true);
        UISkinItem* item = object != nullptr ? object->GetComponent<UISkinItem>() : nullptr;
        if (item == nullptr) {
            Engine::Log::Error("[Skin Store]: the store item pool gave no item");
            break;
        }
        // A reused object may still carry the pose of its last use, such as a scale from a tap's
        // bounce, so it is reset.
        Engine::Transform& transform = object->GetTransform();
        transform.SetParent(&grid->GetSceneObject().GetTransform(), false);
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        // The page must be set before Init, which takes its colours and icons from it.
        item->store = store;
        item->Init(*skin, skin->uniqueId == selectedProductId);
        items.emplace_back(*item);
    }
    const glm::vec2 size = grid->SizeDelta();
    grid->SetSizeDelta({size.x, HeightFor(products.size())});
}

float UISkinItemsGrid::HeightFor(size_t count) const {
    // Rounds up to whole rows: with the default sizes, 7 skins make (7 + 2) / 3 = 3 rows, 3 * 280
    // + 2 * 40 = 920 units high. Zero rows is handled apart, since rows - 1 would wrap around in
    // an unsigned type.
    const size_t rows = (count + COLUMNS - 1) / COLUMNS;
    return rows == 0 ? 0.0f
                     : static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * rowSpacing;
}

void UISkinItemsGrid::UpdateItems(const std::string& selectedProductId) {
    for (UISkinItem* item : Items()) {
        // Selection is matched by uniqueId, so an id that no item has clears every outline.
        item->SetSelectedStatus(item->Data() != nullptr && item->Data()->uniqueId == selectedProductId);
        item->UpdatePriceText();
    }
}

void UISkinItemsGrid::ReturnItems() {
    // Switching an object off is what hands it back to the pool.
    for (UISkinItem* item : Items())
        item->GetSceneObject().SetActive(false);
    items.clear();
}

std::vector<UISkinItem*> UISkinItemsGrid::Items() const {
    std::vector<UISkinItem*> live;
    for (const Engine::Ref<UISkinItem>& item : items)
        if (UISkinItem* i = item.Get())
            live.push_back(i);
    return live;
}

} // namespace Velora::SkinStore
