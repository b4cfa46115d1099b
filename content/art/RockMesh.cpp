/*
 * Builds rocks whose shape and shading follow entirely from a radius and a seed, and caches one
 * mesh for each such pair. Hash01 stands in for a random generator: offsets to the seed give
 * separate series for angle, reach, height, peak and foam. The points form four jittered rings,
 * which are then joined by side facets, a peak, an underside and a foam collar.
 */
#include "content/art/FlatMeshBuilder.h"
#include "content/art/MeshCache.h"
#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"
#include "engine/runtime/Log.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace Velora::Tidewatch::Content {

namespace {

constexpr float FULL_TURN = 2.0f * std::numbers::pi_v<float>;
constexpr float DEFAULT_RADIUS = 0.5f;

constexpr int SIDES = 8;
// Rings of the dome from under the water to below the peak: height and reach, both in radii.
struct Ring {
    float height;
    float reach;
};
constexpr std::array<Ring, 4> RINGS{{{-0.18f, 0.92f}, {0.12f, 0.98f}, {0.45f, 0.78f}, {0.72f, 0.45f}}};
constexpr float PEAK_HEIGHT = 0.86f;

constexpr int COLLAR_CORNERS = 16;
constexpr float COLLAR_INNER = 0.6f;
// These two heights are in metres and do not grow with the rock, unlike COLLAR_INNER, which is in
// radii.
constexpr float COLLAR_BOTTOM = -0.01f;
constexpr float COLLAR_TOP = 0.025f;

constexpr Engine::Color STONE{0.56f, 0.50f, 0.44f, 1.0f};
constexpr Engine::Color STONE_DARK{0.42f, 0.38f, 0.35f, 1.0f};

// A well-mixed hash of a seed and an index, in [0, 1]: the same rock for the same seed on every run.
float Hash01(uint32_t seed, uint32_t i) {
    uint32_t h = seed * 0x9E3779B1u + i * 0x85EBCA77u + 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Only the low 16 bits count, which is why the shifts above fold the high bits down. Dividing
    // by 65535 makes both 0 and 1 reachable.
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

Engine::Color Facet(uint32_t seed, uint32_t face) {
    const float shade = Hash01(seed ^ 0xA511E9B3u, face);
    return STONE + (STONE_DARK - STONE) * shade;
}

std::shared_ptr<Engine::Mesh> BuildRock(float radius, uint32_t seed) {
    FlatMeshBuilder builder;
    std::array<std::array<glm::vec3, SIDES>, RINGS.size()> rings{};
    for (size_t r = 0; r < RINGS.size(); ++r) {
        for (size_t s = 0; s < SIDES; ++s) {
            const auto i = static_cast<uint32_t>(r * SIDES + s);
            // The jitter is at most 0.35 of a side either way, so neighbours stay at least 0.3 of
            // a side apart and never swap places.
            const float angle = FULL_TURN * (static_cast<float>(s) + 0.7f * (Hash01(seed, i) - 0.5f)) / SIDES;
            const float reach = radius * RINGS[r].reach * (0.85f + 0.15f * Hash01(seed + 1u, i));
            // Heights shift by up to 0.06 radii, too little for rings to cross: the second tops
            // out at 0.18 and the third starts at 0.39.
            const float height = radius * (RINGS[r].height + 0.12f * (Hash01(seed + 2u, i) - 0.5f));
            rings[r][s] = glm::vec3(std::cos(angle) * reach, height, std::sin(angle) * reach);
        }
    }
    const glm::vec3 peak(radius * 0.15f * (Hash01(seed + 3u, 0) - 0.5f),
                         radius * (PEAK_HEIGHT + 0.1f * Hash01(seed + 3u, 1)),
                         radius * 0.15f * (Hash01(seed + 3u, 2) - 0.5f));
    // A point inside the rock; the direction from it to a facet's middle tells the builder which
    // side is outside.
    const glm::vec3 core(0.0f, radius * 0.2f, 0.0f);
    // Numbers the facets for shading, so adding or reordering them recolours existing rocks.
    uint32_t face = 0;
    for (size_t r = 0; r + 1 < RINGS.size(); ++r) {
        for (size_t s = 0; s < SIDES; ++s) {
            const size_t n = (s + 1) % SIDES;
            const std::array<glm::vec3, 4> quad{rings[r][s], rings[r][n], rings[r + 1][n], rings[r + 1][s]};
            const glm::vec3 mid = 0.25f * (quad[0] + quad[1] + quad[2] + quad[3]);
            // Each half of a facet shades on its own, which makes the rock look chipped.
            builder.AddTriangleFacing(mid - core, quad[0], quad[1], quad[2], Facet(seed, face++));
            builder.AddTriangleFacing(mid - core, quad[0], quad[2], quad[3], Facet(seed, face++));
        }
    }
    const auto& crown = rings.back();
    const auto& base = rings.front();
    const glm::vec3 underneath(0.0f, radius * RINGS.front().height, 0.0f);
    for (size_t s = 0; s < SIDES; ++s) {
        const size_t n = (s + 1) % SIDES;
        const glm::vec3 mid = (crown[s] + crown[n] + peak) / 3.0f;
        builder.AddTriangleFacing(mid - core, crown[s], crown[n], peak, Facet(seed, face++));
        builder.AddTriangleFacing(glm::vec3(0.0f, -1.0f, 0.0f), base[s], base[n], underneath, STONE_DARK);
    }
    // The foam's edge lies 1.03 to 1.10 radii out, beyond the stone's largest reach of 0.98, so it
    // shows all round.
    std::array<float, COLLAR_CORNERS> outer{};
    for (size_t i = 0; i < outer.size(); ++i)
        outer[i] = radius * (1.03f + 0.07f * Hash01(seed + 4u, static_cast<uint32_t>(i)));
    builder.AddFlatRing(radius * COLLAR_INNER, outer, COLLAR_BOTTOM, COLLAR_TOP, SeaColours::FOAM);
    return builder.Build("Rock");
}

} // namespace

std::shared_ptr<Engine::Mesh> RockMesh(float radius, uint32_t seed) {
    // Must come before the cache lookup: a NaN in the key would break the map's ordering. Rejected
    // sizes share the default rock of their seed.
    if (!std::isfinite(radius) || radius <= 0.0f) {
        Engine::Log::Warning("RockMesh: radius " + std::to_string(radius) +
                             " is not a positive size; using " + std::to_string(DEFAULT_RADIUS));
        radius = DEFAULT_RADIUS;
    }
    static MeshCache<std::pair<float, uint32_t>> cache;
    return cache.GetOrBuild({radius, seed}, [radius, seed] { return BuildRock(radius, seed); });
}

} // namespace Velora::Tidewatch::Content
