#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

/// The graphics of every live canvas in draw order, bottom first: canvases by sorting order (ties by
/// creation, later on top), and within a canvas in hierarchy order, parents before children and later
/// siblings on top. Graphics under a disabled canvas or an inactive object are left out. The renderer
/// draws from it; touches are tested against it from the top down.
///
/// The entries point into the scene: use them right after Build, before anything can be destroyed.
class CanvasDrawList {
public:
    struct Item {
        Graphic* graphic = nullptr;
        /// The nearest canvas above the graphic.
        const Canvas* canvas = nullptr;
        /// The element's local-to-world matrix; world units are screen pixels on a screen-space canvas.
        glm::mat4 world{1.0f};
        /// The element's rectangle in its own space.
        Rect rect;
        /// Alpha of the canvas groups above (the graphic's colour not included).
        float groupAlpha = 1.0f;
        /// The sorting order of the canvas the graphic draws with.
        int sortingOrder = 0;
        bool worldSpace = false;
        /// Catches touches: a raycast target, on a screen-space canvas whose raycaster is enabled, with no
        /// canvas group above letting touches through.
        bool raycastable = false;
    };

    /// Lays out and collects every live canvas's graphics; keeps the last list when nothing it reads has
    /// changed since. Reuses its storage, so a steady scene costs no allocation.
    void Build();
    const std::vector<Item>& Items() const { return items; }
    /// The top-most raycastable graphic under a screen point, or null.
    Graphic* RaycastTopMost(glm::vec2 screenPoint) const;
    /// Whether a screen point falls inside an item's rectangle, as seen along the screen's depth axis.
    static bool Hits(const Item& item, glm::vec2 screenPoint);

private:
    struct State {
        const Canvas* canvas;
        float alpha;
        bool blocksRaycasts;
        bool raycasterLive;
        bool worldSpace;
        int sortingOrder;
    };
    void AddRoot(const Canvas& root);
    void Visit(SceneObject& object, const glm::mat4& parentWorld, const Rect* parentRect, State state,
               bool isRoot);

    std::vector<Item> items;
    std::vector<const Canvas*> roots;
    uint64_t builtAt = 0;
    glm::vec2 builtScreen{0.0f};
};

} // namespace Engine
