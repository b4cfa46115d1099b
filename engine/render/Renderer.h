#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>

namespace Engine {

/// Base of every component a back-end draws: the shared material it draws with and its place in the
/// draw order. A back-end finds renderers with GetComponentsInChildren<Renderer>() and draws the
/// visible ones, lowest sorting order first among the transparent ones.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }

    /// Draw order among transparent renderers (higher draws later, on top).
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Enabled and on an object that is active in the scene.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    /// Every renderer that exists, visible or not, in creation order: a back-end walks this each frame
    /// instead of searching the scene. Main thread only; the list changes when renderers are made or go.
    static std::span<Renderer* const> AllRenderers();

protected:
    Renderer();

private:
    std::shared_ptr<Material> sharedMaterial;
    int sortingOrder = 0;
};

} // namespace Engine
