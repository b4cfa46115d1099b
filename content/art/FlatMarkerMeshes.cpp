/*
 * Builds two flat ring meshes in the x-z plane: a start marker with an arrow towards +z, and a
 * thinner plain ring for effects. Each public function builds its mesh on the first call and then
 * returns the same shared one, so a change made to it shows for everyone who uses it.
 */
#include "content/art/FlatMeshBuilder.h"
#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"

#include <array>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {

constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};

// Start marker: a ring 2 across round the resting boat (1.4 long), so it shows beside the hull, and an
// arrow just outside it ahead of the bow; a thin slab on the water.
constexpr int MARKER_SEGMENTS = 40;
constexpr float MARKER_OUTER = 1.0f;
constexpr float MARKER_INNER = 0.86f;
constexpr float MARKER_THICKNESS = 0.03f;
constexpr Engine::Color MARKER_RING{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Engine::Color MARKER_ARROW{1.0f, 1.0f, 1.0f, 1.0f};

constexpr int EFFECT_SEGMENTS = 32;
// An outer radius of 0.5 makes the ring 1 across, so scaling it by 3 gives a ring 3 across.
constexpr float EFFECT_OUTER = 0.5f;
constexpr float EFFECT_INNER = 0.44f;
constexpr float EFFECT_THICKNESS = 0.01f;

std::shared_ptr<Engine::Mesh> BuildStartMarker() {
    FlatMeshBuilder builder;
    // The same radius at every corner gives a regular 40-sided ring.
    const std::vector<float> outer(MARKER_SEGMENTS, MARKER_OUTER);
    builder.AddFlatRing(MARKER_INNER, outer, 0.0f, MARKER_THICKNESS, MARKER_RING);
    const glm::vec3 lift = UP * MARKER_THICKNESS;
    // The base lies at z 1.08, 0.08 beyond the ring's outer edge, and the tip at 1.36, so the
    // arrow is 0.28 long and 0.48 wide.
    const std::array<glm::vec3, 3> head{glm::vec3(-0.24f, 0.0f, 1.08f), glm::vec3(0.24f, 0.0f, 1.08f),
                                        glm::vec3(0.0f, 0.0f, 1.36f)};
    builder.AddPrism(head, lift, MARKER_ARROW, MARKER_ARROW);
    return builder.Build("StartMarker");
}

std::shared_ptr<Engine::Mesh> BuildRingEffect() {
    FlatMeshBuilder builder;
    const std::vector<float> outer(EFFECT_SEGMENTS, EFFECT_OUTER);
    builder.AddFlatRing(EFFECT_INNER, outer, 0.0f, EFFECT_THICKNESS, Engine::Color(1.0f));
    return builder.Build("RingEffect");
}

} // namespace

std::shared_ptr<Engine::Mesh> StartMarkerMesh() {
    static const std::shared_ptr<Engine::Mesh> mesh = BuildStartMarker();
    return mesh;
}

std::shared_ptr<Engine::Mesh> RingEffectMesh() {
    static const std::shared_ptr<Engine::Mesh> mesh = BuildRingEffect();
    return mesh;
}

} // namespace Velora::Tidewatch::Content
