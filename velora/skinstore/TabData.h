#pragma once

#include "velora/skinstore/SkinTab.h"

#include <string>

namespace Velora::SkinStore {

/// One tab of the store: which kind of skin it shows.
struct TabData {
    /// The tab's identity.
    std::string uniqueId;
    /// Shown on the tab button.
    std::string name;
    /// The kind of skin the tab holds.
    SkinTab type = SkinTab::Boats;
};

} // namespace Velora::SkinStore
