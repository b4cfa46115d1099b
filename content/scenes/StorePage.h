#pragma once

namespace Velora::SkinStore {
struct TabData;
class UISkinStore;
} // namespace Velora::SkinStore

namespace Velora::Tidewatch::Content::StorePage {

/// Lays the skin store page out: the title row with the close button and the balance, the preview of the
/// selected boat, the tab row, the scrolling grid and the coins-for-ads button.
void Build(SkinStore::UISkinStore& page);
/// Gives a tab the store's look: a turning 3D preview and the page's colours.
void StyleTab(SkinStore::TabData& tab);

} // namespace Velora::Tidewatch::Content::StorePage
