#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// The root of a tree of interface elements that are drawn together. A root canvas in screen space covers
/// the screen, scaled by its CanvasScaler; a world-space canvas is placed by its Transform (a swimmer's
/// countdown ring). A canvas under another canvas is a sub-canvas: it draws in its parent's order unless it
/// overrides sorting. Disabling a canvas hides its whole subtree and keeps touches from reaching it.
class Canvas : public Component {
public:
    enum class Mode { ScreenSpaceOverlay, WorldSpace };

    Canvas();

    Mode RenderMode() const { return renderMode; }
    void SetRenderMode(Mode value);
    /// Draw order among canvases: a higher order draws on top.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    /// A sub-canvas that overrides sorting draws at its own order instead of its parent's.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    /// True when no parent object has a canvas.
    bool IsRootCanvas() const;
    /// The topmost canvas of this canvas's tree (itself for a root).
    const Canvas& RootCanvas() const;
    /// A root canvas, or a sub-canvas that overrides sorting: it starts a draw order of its own.
    bool IsSortingRoot() const { return overrideSorting || IsRootCanvas(); }
    /// Screen pixels per canvas unit, from the root canvas's scaler (1 without one).
    float ScaleFactor() const;
    /// Creation order, which breaks ties between canvases of equal sorting order (later on top).
    uint64_t Sequence() const { return sequence; }

    /// Lays out every active element of this canvas's tree, so that their Transforms are current.
    void UpdateLayout() const;

    /// Every canvas that is enabled on an active object, in the order they were enabled.
    static const std::vector<Ref<Canvas>>& LiveCanvases();
    /// The platform's screen size in pixels.
    static glm::vec2 ScreenSize();

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Mode renderMode = Mode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    uint64_t sequence;
    // The root found at a layout revision; any re-parenting above moves the revision on.
    mutable const Canvas* root = nullptr;
    mutable uint64_t rootFoundAt = 0;
    uint64_t laidOutAt = 0;
    glm::vec2 laidOutScreen{0.0f};
};

} // namespace Engine
