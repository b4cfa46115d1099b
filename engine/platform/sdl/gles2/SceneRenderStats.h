#pragma once

#include <cstddef>

namespace Engine {

/// What the last frame drew, by kind: for tests, reports and debugging.
struct SceneRenderStats {
    bool hadCamera = false;
    /// An opaque screen image covered the screen, so the world and what lay below it were not drawn.
    bool worldHidden = false;
    int meshes = 0;
    int transparentMeshes = 0;
    int ribbons = 0;
    int waterSprites = 0;
    int standingSprites = 0;
    int particles = 0;
    int worldImages = 0;
    int screenImages = 0;
    int texts = 0;
    /// Meshes with a copy on the GPU.
    size_t cachedMeshes = 0;
};

} // namespace Engine
