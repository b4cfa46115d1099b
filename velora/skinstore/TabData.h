#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Template.h"
#include "velora/skinstore/PreviewType.h"
#include "velora/skinstore/SkinTab.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
struct Sprite;
} // namespace Engine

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
    /// How the store page shows the selected skin large.
    PreviewType previewType = PreviewType::Preview_2D;
    /// The rig of a 3D preview, with its SkinPreview3D.
    Engine::Template previewTemplate{};
    std::shared_ptr<const Engine::Sprite> backgroundImage{};
    Engine::Color backgroundColor{1.0f};
    Engine::Color panelColor{1.0f};
    Engine::Color tabActiveColor{1.0f};
    Engine::Color tabDisabledColor{1.0f};
    /// Behind each grid item.
    Engine::Color productBackgroundColor{1.0f};
};

} // namespace Velora::SkinStore
