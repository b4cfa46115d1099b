/*
 * Shapes the player's boat from one fixed set of stations and a skin's proportions, and keeps one
 * mesh for each distinct look. A request turns the skin into a key of plain floats; only when the
 * cache holds no mesh for that key are the hull and the cabin built, in one FlatMeshBuilder.
 * Length and beam stretch hull and cabin together, while the hull's heights stay fixed, so the
 * cabin floor at 0.20 stays below the lowest deck edge at 0.22.
 */
#include "content/art/HullShape.h"
#include "content/art/MeshCache.h"
#include "content/art/Meshes.h"

#include <glm/geometric.hpp>

#include <array>

namespace Velora::Tidewatch::Content {

namespace {

// Stern to bow: 1.4 long, 0.7 across at the widest, the deck rising a little towards the bow.
constexpr std::array<HullShape::Station, 7> STATIONS{{{-0.70f, 0.30f, -0.09f, 0.22f},
                                                      {-0.40f, 0.34f, -0.12f, 0.22f},
                                                      {-0.05f, 0.35f, -0.13f, 0.23f},
                                                      {0.28f, 0.31f, -0.12f, 0.24f},
                                                      {0.52f, 0.21f, -0.09f, 0.25f},
                                                      {0.66f, 0.09f, -0.04f, 0.26f},
                                                      {0.70f, 0.0f, 0.0f, 0.27f}}};

// The cabin: its footprint, the heights of its floor (under the deck) and roof, and how far the top of
// the windscreen leans back.
constexpr float CABIN_HALF_WIDTH = 0.20f;
constexpr float CABIN_BACK = -0.38f;
constexpr float CABIN_FRONT = 0.12f;
constexpr float CABIN_FLOOR = 0.20f;
constexpr float CABIN_TOP = 0.46f;
constexpr float WINDSCREEN_LEAN = 0.14f;
constexpr float ROOF_OVERHANG = 0.03f;
constexpr float ROOF_THICKNESS = 0.04f;
constexpr float GLASS_THICKNESS = 0.006f;

using Corners = std::array<glm::vec3, 4>;

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

void AddCabin(FlatMeshBuilder& builder, const BoatSkin& skin) {
    const BoatProportions& shape = skin.shape;
    const float x = CABIN_HALF_WIDTH * shape.beam;
    const float along = shape.length * shape.cabinLength;
    const float back = CABIN_BACK * along;
    const float front = CABIN_FRONT * along;
    const float cabinTop = CABIN_FLOOR + (CABIN_TOP - CABIN_FLOOR) * shape.cabinHeight;
    // The lean grows with the cabin's height, so the windscreen keeps its slope however tall the
    // cabin is. With all factors at 1 the front runs from z = 0.12 at the floor to -0.02 at the
    // roof.
    const float topFront = front - WINDSCREEN_LEAN * shape.cabinHeight;
    const Corners bottom{glm::vec3(-x, CABIN_FLOOR, back), glm::vec3(x, CABIN_FLOOR, back),
                         glm::vec3(x, CABIN_FLOOR, front), glm::vec3(-x, CABIN_FLOOR, front)};
    // Same corner order as the bottom: back left, back right, front right, front left. The
    // windscreen code below picks its corners by these indices.
    const Corners top{glm::vec3(-x, cabinTop, back), glm::vec3(x, cabinTop, back),
                      glm::vec3(x, cabinTop, topFront), glm::vec3(-x, cabinTop, topFront)};
    builder.AddHexahedron(bottom, top, skin.cabin);

    const float rx = x + ROOF_OVERHANG;
    const float ry = cabinTop + ROOF_THICKNESS;
    const Corners roofBottom{glm::vec3(-rx, cabinTop, back - ROOF_OVERHANG),
                             glm::vec3(rx, cabinTop, back - ROOF_OVERHANG),
                             glm::vec3(rx, cabinTop, topFront + ROOF_OVERHANG),
                             glm::vec3(-rx, cabinTop, topFront + ROOF_OVERHANG)};
    const Corners roofTop{glm::vec3(-rx, ry, back - ROOF_OVERHANG), glm::vec3(rx, ry, back - ROOF_OVERHANG),
                          glm::vec3(rx, ry, topFront + ROOF_OVERHANG),
                          glm::vec3(-rx, ry, topFront + ROOF_OVERHANG)};
    builder.AddHexahedron(roofBottom, roofTop, skin.roof);

    // The windscreen covers the upper part of the leaning front.
    const glm::vec3 frontLeftLow = bottom[3], frontRightLow = bottom[2];
    const glm::vec3 frontLeftHigh = top[3], frontRightHigh = top[2];
    // Up the right edge crossed with the way to the left points forward and up, out of the cabin;
    // swapping the two would turn it inwards. A cabin without height or width would leave nothing
    // to normalize.
    const glm::vec3 frontNormal =
        glm::normalize(glm::cross(frontRightHigh - frontRightLow, frontLeftLow - frontRightLow));
    // Maps across (0 left, 1 right) and up (0 floor, 1 roof) to a point on the leaning front, so
    // the glass lies in its plane. With all factors at 1, (0.08, 0.40) gives x = -0.168, y =
    // 0.304, z = 0.064.
    auto onFront = [&](float across, float up) {
        return Lerp(Lerp(frontLeftLow, frontRightLow, across), Lerp(frontLeftHigh, frontRightHigh, across),
                    up);
    };
    const Corners windscreen{onFront(0.08f, 0.40f), onFront(0.92f, 0.40f), onFront(0.92f, 0.90f),
                             onFront(0.08f, 0.90f)};
    builder.AddPanel(windscreen, frontNormal, GLASS_THICKNESS, skin.glass);

    // Side windows stay clear of the leaning front edge.
    for (const float side : {1.0f, -1.0f}) {
        const float wx = side * x;
        const float y0 = CABIN_FLOOR + 0.12f;
        // The margins do not scale with the cabin: the window is 0.26 * cabinHeight - 0.17 high,
        // which is positive only for a cabinHeight above about 0.65.
        const float y1 = cabinTop - 0.05f;
        const float z0 = back + 0.07f;
        const float z1 = topFront - 0.03f;
        const Corners window{glm::vec3(wx, y0, z0), glm::vec3(wx, y0, z1), glm::vec3(wx, y1, z1),
                             glm::vec3(wx, y1, z0)};
        builder.AddPanel(window, glm::vec3(side, 0.0f, 0.0f), GLASS_THICKNESS, skin.glass);
    }
}

std::shared_ptr<Engine::Mesh> BuildPlayerBoat(const BoatSkin& skin) {
    FlatMeshBuilder builder;
    std::array<HullShape::Station, STATIONS.size()> stations = STATIONS;
    for (HullShape::Station& station : stations) {
        station.z *= skin.shape.length;
        station.halfWidth *= skin.shape.beam;
    }
    // Passing the stripe colour twice makes the gunwale band one solid colour.
    HullShape::Add(builder, stations, {skin.stripe, skin.stripe, skin.hull, skin.bottom, skin.deck});
    AddCabin(builder, skin);
    return builder.Build("PlayerBoat");
}

// A skin's colours, channel by channel, and its proportions as the cache key: two skins that look alike
// share a mesh.
using SkinKey = std::array<float, 32>;

// Seven colours of four channels and four proportions fill the 32 slots exactly. Whatever else
// comes to affect the mesh must join the key and enlarge SkinKey, or skins that differ only in it
// would share whichever mesh was built first.
SkinKey KeyOf(const BoatSkin& skin) {
    SkinKey key{};
    size_t i = 0;
    for (const Engine::Color& c :
         {skin.hull, skin.stripe, skin.bottom, skin.deck, skin.cabin, skin.roof, skin.glass})
        for (int channel = 0; channel < 4; ++channel)
            key[i++] = c[channel];
    for (const float factor :
         {skin.shape.length, skin.shape.beam, skin.shape.cabinLength, skin.shape.cabinHeight})
        key[i++] = factor;
    return key;
}

} // namespace

std::shared_ptr<Engine::Mesh> PlayerBoatMesh(const BoatSkin& skin) {
    static MeshCache<SkinKey> cache;
    // The build runs inside this call, so capturing the skin by reference is enough. It also runs
    // under the cache's lock, so it must not ask this cache for another mesh.
    return cache.GetOrBuild(KeyOf(skin), [&skin] { return BuildPlayerBoat(skin); });
}

} // namespace Velora::Tidewatch::Content
