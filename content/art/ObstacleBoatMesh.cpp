/*
 * Builds the obstacle boat on the first request and hands that same mesh to every later caller.
 * Stations() computes the hull's cross-sections from curves, HullShape lofts them, and the
 * wheelhouse and the bow barrier follow as boxes and thin glass panels in the same
 * FlatMeshBuilder. These parts overlap the hull instead of joining it, and their sizes are fixed
 * numbers, so a change to the beam or the deck height must be checked against them.
 */
#include "content/art/HullShape.h"
#include "content/art/Meshes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Velora::Tidewatch::Content {

namespace {

constexpr float LENGTH = 1.8f;
constexpr float HALF_BEAM = 0.40f;
constexpr float KEEL = -0.14f;
constexpr float DECK = 0.26f;
constexpr float DECK_SHEER = 0.05f;
// Ten sections along the hull, so the gunwale band shows ten warning stripes.
constexpr size_t STATION_COUNT = 11;

constexpr Engine::Color HULL{0.55f, 0.10f, 0.10f, 1.0f};
constexpr Engine::Color BOTTOM{0.16f, 0.12f, 0.12f, 1.0f};
constexpr Engine::Color DECK_COLOUR{0.40f, 0.09f, 0.09f, 1.0f};
constexpr Engine::Color WHEELHOUSE{0.66f, 0.16f, 0.14f, 1.0f};
constexpr Engine::Color GLASS{0.12f, 0.14f, 0.18f, 1.0f};
constexpr Engine::Color WARNING_YELLOW{1.0f, 0.82f, 0.10f, 1.0f};
constexpr Engine::Color WARNING_BLACK{0.08f, 0.08f, 0.08f, 1.0f};

using Corners = std::array<glm::vec3, 4>;

// A full, blunt stern that narrows to a point at the bow, the keel rising into the stem.
std::array<HullShape::Station, STATION_COUNT> Stations() {
    std::array<HullShape::Station, STATION_COUNT> stations{};
    for (size_t i = 0; i < STATION_COUNT; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(STATION_COUNT - 1);
        float width = 0.0f;
        // The half beam grows from 0.85 of HALF_BEAM at the transom (0.34) to all of it at u =
        // 0.4, where both branches give 1 and so meet without a step.
        if (u < 0.4f)
            width = 0.85f + 0.15f * std::sin(u / 0.4f * std::numbers::pi_v<float> / 2.0f);
        else
            width = std::pow(std::cos((u - 0.4f) / 0.6f * std::numbers::pi_v<float> / 2.0f), 0.7f);
        // The keel stays level up to u = 0.6, then curves up to 0 at the stem: at u = 0.8, rise is
        // 0.5 and the keel is -0.14 * 0.75 = -0.105.
        const float rise = u < 0.6f ? 0.0f : (u - 0.6f) / 0.4f;
        // The bow's width is set to 0 outright: the cosine of a rounded quarter turn can land just
        // below 0, and pow of a negative base with exponent 0.7 is NaN. Only the transom has u
        // below 0.1, so it alone gets the shallower keel of -0.112.
        stations[i] = {LENGTH * (u - 0.5f), i + 1 == STATION_COUNT ? 0.0f : HALF_BEAM * width,
                       KEEL * (1.0f - rise * rise) * (u < 0.1f ? 0.8f : 1.0f), DECK + DECK_SHEER * u * u};
    }
    return stations;
}

Corners Rectangle(float x0, float x1, float y, float z0, float z1) {
    return {glm::vec3(x0, y, z0), glm::vec3(x1, y, z0), glm::vec3(x1, y, z1), glm::vec3(x0, y, z1)};
}

void AddBox(FlatMeshBuilder& builder, float x0, float x1, float y0, float y1, float z0, float z1,
            const Engine::Color& color) {
    builder.AddHexahedron(Rectangle(x0, x1, y0, z0, z1), Rectangle(x0, x1, y1, z0, z1), color);
}

void AddWheelhouse(FlatMeshBuilder& builder) {
    constexpr float x = 0.26f;
    constexpr float back = -0.62f;
    constexpr float front = -0.08f;
    // Lower than DECK by 0.04, so the walls sink into the hull and leave no gap.
    constexpr float floor = 0.22f;
    constexpr float top = 0.60f;
    AddBox(builder, -x, x, floor, top, back, front, WHEELHOUSE);
    // Striped roof, readable from above: strips across the boat, alternating yellow and black.
    constexpr int strips = 6;
    constexpr float overhang = 0.03f;
    // The house is 0.54 long and overhangs 0.03 at both ends, so six strips of 0.10 cover it
    // exactly.
    const float step = (front - back + 2.0f * overhang) / strips;
    for (int i = 0; i < strips; ++i) {
        const float z0 = back - overhang + step * static_cast<float>(i);
        AddBox(builder, -x - overhang, x + overhang, top, top + 0.04f, z0, z0 + step,
               i % 2 == 0 ? WARNING_YELLOW : WARNING_BLACK);
    }
    const Corners windscreen{
        glm::vec3(-x + 0.04f, floor + 0.18f, front), glm::vec3(x - 0.04f, floor + 0.18f, front),
        glm::vec3(x - 0.04f, top - 0.05f, front), glm::vec3(-x + 0.04f, top - 0.05f, front)};
    builder.AddPanel(windscreen, glm::vec3(0.0f, 0.0f, 1.0f), 0.006f, GLASS);
    for (const float side : {1.0f, -1.0f}) {
        const float wx = side * x;
        const Corners window{
            glm::vec3(wx, floor + 0.18f, back + 0.08f), glm::vec3(wx, floor + 0.18f, front - 0.08f),
            glm::vec3(wx, top - 0.05f, front - 0.08f), glm::vec3(wx, top - 0.05f, back + 0.08f)};
        builder.AddPanel(window, glm::vec3(side, 0.0f, 0.0f), 0.006f, GLASS);
    }
}

// A striped barrier across the foredeck.
void AddBowBar(FlatMeshBuilder& builder) {
    constexpr int blocks = 6;
    // Must stay within the hull, whose half beam is down to about 0.32 at z1.
    constexpr float halfWidth = 0.27f;
    constexpr float z0 = 0.22f;
    constexpr float z1 = 0.32f;
    const float y0 = DECK;
    const float y1 = DECK + 0.09f;
    const float step = 2.0f * halfWidth / blocks;
    for (int i = 0; i < blocks; ++i) {
        const float x0 = -halfWidth + step * static_cast<float>(i);
        AddBox(builder, x0, x0 + step, y0, y1, z0, z1, i % 2 == 0 ? WARNING_YELLOW : WARNING_BLACK);
    }
}

std::shared_ptr<Engine::Mesh> BuildObstacleBoat() {
    FlatMeshBuilder builder;
    const auto stations = Stations();
    HullShape::Add(builder, stations, {WARNING_YELLOW, WARNING_BLACK, HULL, BOTTOM, DECK_COLOUR});
    AddWheelhouse(builder);
    AddBowBar(builder);
    return builder.Build("ObstacleBoat");
}

} // namespace

std::shared_ptr<Engine::Mesh> ObstacleBoatMesh() {
    static const std::shared_ptr<Engine::Mesh> mesh = BuildObstacleBoat();
    return mesh;
}

} // namespace Velora::Tidewatch::Content
