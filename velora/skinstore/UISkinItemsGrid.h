#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velora::SkinStore {

class UISkinItem;
class UISkinStore;
struct SkinData;

/// The store's grid of skins, three to a row, its items taken from the "StoreItem" pool.
class UISkinItemsGrid : public Engine::Component {
public:
    /// The grid's element: the scroll's content, sized to its rows.
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<UISkinStore> store;
    /// Canvas units of one item and of the gap between rows.
    float cellHeight = 280.0f;
    float rowSpacing = 40.0f;
    static constexpr int COLUMNS = 3;

    /// Fills the grid with the skins, the one with selectedProductId marked.
    void Init(const std::vector<const SkinData*>& products, const std::string& selectedProductId);
    /// Marks the selected item and refreshes every price.
    void UpdateItems(const std::string& selectedProductId);
    /// Puts every item back into the pool.
    void ReturnItems();
    /// The items shown, in display order.
    std::vector<UISkinItem*> Items() const;
    /// The content's height for this many skins: whole rows of cells and the gaps between them.
    float HeightFor(size_t count) const;

private:
    std::vector<Engine::Ref<UISkinItem>> items;
};

} // namespace Velora::SkinStore
