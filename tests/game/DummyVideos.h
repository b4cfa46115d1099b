#pragma once
// A game whose rewarded videos come from the dummy provider, and that provider's on-screen panel, which
// the tests answer in the player's place.

#include "content/scenes/GameStartOptions.h"
#include "engine/scene/SceneObject.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"

namespace DummyVideos {

inline Velora::Tidewatch::Content::GameStartOptions Options() {
    Velora::Tidewatch::Content::GameStartOptions options;
    options.rewardedVideos = Velora::Tidewatch::Content::RewardedAdsSource::Dummy;
    return options;
}

inline Velora::AdDummyController& Panel() {
    using Velora::AdsManager;
    return *static_cast<Velora::AdDummyHandler*>(AdsManager::ActiveModule(Velora::AdProvider::Dummy))
                ->Controller();
}

// True while the panel shows a rewarded video.
inline bool Shown() {
    const Engine::SceneObject* panel = Panel().RewardedVideoPanel();
    return panel != nullptr && panel->ActiveSelf();
}

} // namespace DummyVideos
