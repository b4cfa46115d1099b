#pragma once

#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/TabData.h"

#include <vector>

namespace Velora::SkinStore {

/// The authored store: its tabs and every skin, in display order.
struct SkinsDatabase {
    std::vector<TabData> tabs;
    std::vector<SkinData> products;
};

} // namespace Velora::SkinStore
