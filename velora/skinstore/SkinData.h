#pragma once

#include "engine/scene/Template.h"
#include "velora/currencies/CurrencyType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Velora::SkinStore {

class SkinSave;

/// One skin: its identity, the tab it belongs to, its price and the template spawned for it.
struct SkinData {
    /// How a skin is paid for.
    enum class PurchaseType : int32_t { InGameCurrency = 0, RewardedVideo = 1 };

    /// The skin's identity in the save.
    std::string uniqueId;
    int32_t id = 0;
    /// Index of the skin's tab in the database's tabs.
    int32_t tabId = 0;
    /// A placeholder slot: never bought, selected or given by default.
    bool isDummy = false;
    std::string name;
    /// The grid's pictures of the skin, owned and locked, and its large 2D preview.
    std::shared_ptr<const Engine::Sprite> openedSprite;
    std::shared_ptr<const Engine::Sprite> lockedSprite;
    std::shared_ptr<const Engine::Sprite> preview2DSprite;
    /// The object the game spawns for the skin (the boat model, for a boat skin).
    Engine::Template skinTemplate;
    /// The model a 3D preview shows.
    Engine::Template previewTemplate;
    PurchaseType purchaseType = PurchaseType::InGameCurrency;
    CurrencyType currency = CurrencyType::Coins;
    /// The price in currency, or for a rewarded-video skin the number of videos to watch.
    int32_t cost = 0;
    /// The skin's progress, attached by Init.
    std::shared_ptr<SkinSave> save;

    /// Attaches the save object "Skin :" + uniqueId; a skin whose watched videos cover its cost is owned.
    void Init();
    /// False before Init.
    bool IsUnlocked() const;
    /// Changes only the attached save object.
    void SetUnlocked(bool unlocked) const;
    int32_t RewardedVideoWatchedAmount() const;
    void SetRewardedVideoWatchedAmount(int32_t amount) const;
};

} // namespace Velora::SkinStore
