#pragma once

#include "engine/scene/Ref.h"
#include "velora/ui/UIPage.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Velora::Tidewatch {

class UILevelMapNode;

/// The level map: every level a stop on a winding sea route, top to bottom in play order, with its best
/// stars. The current level is ringed and the levels past it are locked; a tap on an open level plays it.
/// Only the stops in view exist: a few nodes are handed from stop to stop as the route scrolls.
class UILevelMap final : public UIPage {
public:
    /// Canvas units between two stops down the route, and how far the route swings to each side.
    static constexpr float STOP_SPACING = 260.0f;
    static constexpr float SWING = 280.0f;
    /// Room above the first stop and below the last.
    static constexpr float ROUTE_MARGIN = 240.0f;
    /// Locked stops shown past the current level when the shipped levels end sooner.
    static constexpr int32_t LOCKED_AHEAD = 5;

    Engine::Ref<Engine::ScrollRect> scroll;
    /// The scrolled content the nodes sit on.
    Engine::Ref<Engine::RectTransform> content;
    /// The nodes to recycle: enough to fill the viewport and a stop above and below it.
    std::vector<Engine::Ref<UILevelMapNode>> nodes;

    /// The place of a stop on the content, from its top centre.
    static glm::vec2 StopPosition(int32_t levelIndex);

    /// Stops on the route.
    int32_t LevelCount() const { return levelCount; }
    /// Lays the route out for a number of stops; the page takes the shipped levels and the current
    /// index when it is shown.
    void SetLevelCount(int32_t count);
    /// Scrolls the route so that a stop is in the middle of the view.
    void ScrollToLevel(int32_t levelIndex);
    /// Hands the nodes to the stops in view; the page does it every frame while shown.
    void PlaceNodes();

    /// A tap on a stop: plays an open level (the map and the menu give way); a locked one, or the end
    /// of a drag, does nothing.
    void OnStopTapped(int32_t levelIndex);
    /// The close button: back to the main menu.
    void CloseButton();

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

protected:
    void LateUpdate() override;

private:
    int32_t levelCount = 0;
};

} // namespace Velora::Tidewatch
