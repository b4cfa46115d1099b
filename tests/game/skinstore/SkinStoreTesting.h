#pragma once
// What the store's tests share: a game whose rewarded videos come from the dummy panel, that panel, and
// the skins they start from.

#include "content/art/BoatSkin.h"
#include "content/scenes/GameStartOptions.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/skinstore/SkinData.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/SkinTab.h"

#include <string>

namespace SkinStoreTesting {

inline Velora::Tidewatch::Content::GameStartOptions DummyVideos() {
    Velora::Tidewatch::Content::GameStartOptions options;
    options.rewardedVideos = Velora::Tidewatch::Content::RewardedAdsSource::Dummy;
    return options;
}

inline Velora::AdDummyController& VideoPanel() {
    using Velora::AdsManager;
    return *static_cast<Velora::AdDummyHandler*>(AdsManager::ActiveModule(Velora::AdProvider::Dummy))
                ->Controller();
}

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
