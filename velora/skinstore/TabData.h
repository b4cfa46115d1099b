#pragma once

#include "velora/skinstore/SkinTab.h"

#include <functional>
#include <string>

namespace Velora::SkinStore {

/// One tab of the store: which kind of skin it shows.
struct TabData {
    /// Told which tab was picked.
    using SimpleTabDelegate = std::function<void(const TabData& tab)>;

    /// The tab's identity.
    std::string uniqueId;
    /// Shown on the tab button.
    std::string name;
    /// Whether the tab gets a button.
    bool isActive = true;
    /// The kind of skin the tab holds.
    SkinTab type = SkinTab::Boats;
};

} // namespace Velora::SkinStore
