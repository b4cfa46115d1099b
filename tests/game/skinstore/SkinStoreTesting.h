#pragma once
// What the store's tests share: the boat selected and the one a first start selects.

#include "content/art/BoatSkin.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/SkinTab.h"

#include <string>

namespace SkinStoreTesting {

// The boat selected in the store, or an empty name.
inline std::string Selected() {
    using Velora::SkinStore::SkinStoreController;
    const Velora::SkinStore::SkinData* selected =
        SkinStoreController::GetSelectedProductData(Velora::SkinStore::SkinTab::Boats);
    return selected != nullptr ? selected->uniqueId : std::string();
}

// The boat a first start unlocks and selects.
inline const std::string FIRST(Velora::Tidewatch::Content::BOAT_SKINS[0].id);

} // namespace SkinStoreTesting
