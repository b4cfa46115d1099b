#include "content/art/FlatMeshBuilder.h"
#include "content/art/Meshes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {

constexpr int SIDES = 12;
// Twice the coin's first size: smaller, it read as a crumb on the sea.
constexpr float RADIUS = 0.45f;
constexpr float THICKNESS = 0.12f;
// The raised middle on both faces.
constexpr float BOSS_RADIUS = 0.28f;
constexpr float BOSS_THICKNESS = 0.16f;
// The coin hovers with its lowest point this far above the water.
constexpr float HOVER = 0.12f;

// Warm golds: the coin template leans the coin back so its face catches the light whichever way it
// has spun, and the face comes out brighter than any facet of the sea.
constexpr Engine::Color FACE{1.0f, 0.78f, 0.16f, 1.0f};
constexpr Engine::Color RIM{0.95f, 0.62f, 0.1f, 1.0f};
constexpr Engine::Color BOSS{1.0f, 0.84f, 0.2f, 1.0f};

// A polygon in the x-y plane at the back of a disc of the given thickness, a corner straight down so the
// coin's height is its full width.
std::vector<glm::vec3> Disc(float radius, float thickness, float centreY) {
    std::vector<glm::vec3> loop;
    for (int i = 0; i < SIDES; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2.0f +
                            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SIDES;
        loop.emplace_back(std::cos(angle) * radius, centreY + std::sin(angle) * radius, -0.5f * thickness);
    }
    return loop;
}

std::shared_ptr<Engine::Mesh> BuildCoin() {
    FlatMeshBuilder builder;
    const float centreY = HOVER + RADIUS;
    builder.AddPrism(Disc(RADIUS, THICKNESS, centreY), glm::vec3(0.0f, 0.0f, THICKNESS), FACE, RIM);
    builder.AddPrism(Disc(BOSS_RADIUS, BOSS_THICKNESS, centreY), glm::vec3(0.0f, 0.0f, BOSS_THICKNESS), BOSS,
                     FACE);
    return builder.Build("Coin");
}

} // namespace

std::shared_ptr<Engine::Mesh> CoinMesh() {
    static const std::shared_ptr<Engine::Mesh> mesh = BuildCoin();
    return mesh;
}

} // namespace Velora::Tidewatch::Content
