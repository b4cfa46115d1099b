#pragma once

#include "engine/scene/Template.h"

#include <cstdint>
#include <string>

namespace Velora::SkinStore {

/// One skin: its identity, the tab it belongs to and the template spawned for it.
struct SkinData {
    /// The skin's identity in the save.
    std::string uniqueId;
    /// Index of the skin's tab in the database's tabs.
    int32_t tabId = 0;
    /// The object the game spawns for the skin (the boat model, for a boat skin).
    Engine::Template skinTemplate;
};

} // namespace Velora::SkinStore
