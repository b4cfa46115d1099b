#pragma once

#include "engine/math/MathUtils.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

/// How the sea looks: the patch of water it covers, how coarse its facets are, its colours and waves.
struct SeaStyle {
    /// Centre and size (x by z) of the tessellated patch, in world units.
    glm::vec2 center{0.0f, 0.0f};
    glm::vec2 size{48.0f, 72.0f};
    /// Edge length of one grid cell; each cell is two facets.
    float cellSize = 1.5f;
    /// How far, as a share of a cell, each inner grid point is nudged so facets look hand-cut.
    float jitter = 0.25f;
    uint32_t seed = 7;
    /// Water in the troughs, on the flanks, and the foam on the highest crests.
    Color deep{0.1f, 0.62f, 0.74f, 1.0f};
    Color shallow{0.3f, 0.84f, 0.86f, 1.0f};
    Color foam{0.93f, 0.99f, 0.98f, 1.0f};
    /// Wave height scale (world units) and how fast the waves travel.
    float waveHeight = 0.22f;
    float waveSpeed = 1.0f;
    /// Share of the crest height above which facets turn to foam (0 at still water, 1 at the top).
    float foamStart = 0.72f;
    float foamEnd = 0.92f;
};

} // namespace Engine
