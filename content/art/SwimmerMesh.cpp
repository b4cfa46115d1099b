#include "content/art/FlatMeshBuilder.h"
#include "content/art/MeshCache.h"
#include "content/art/Meshes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Velora::Tidewatch::Content {

namespace {

constexpr float SWIMMER_FULL_TURN = 2.0f * std::numbers::pi_v<float>;

// Ring buoy: 0.7 across, floating with its lower part under water.
constexpr int RING_SEGMENTS = 16;
constexpr int RING_SEGMENTS_PER_BAND = 2;
constexpr int TUBE_SIDES = 6;
constexpr float RING_RADIUS = 0.27f;
constexpr float TUBE_RADIUS = 0.08f;
constexpr float RING_Y = 0.02f;
constexpr Engine::Color BUOY_RED{0.92f, 0.18f, 0.15f, 1.0f};
constexpr Engine::Color BUOY_WHITE{0.98f, 0.97f, 0.95f, 1.0f};

// Head: a low-poly ball filling the ring's hole, the cap over its top rows. It is as big as the hole
// allows, so the cap and the face read at phone size; the face looks at the camera (-z).
constexpr int HEAD_AROUND = 10;
constexpr int HEAD_ROWS = 6;
constexpr int CAP_ROWS = 2;
constexpr float HEAD_RADIUS = 0.18f;
constexpr glm::vec3 HEAD_CENTRE{0.0f, 0.16f, 0.0f};
constexpr Engine::Color SKIN{1.0f, 0.8f, 0.64f, 1.0f};
constexpr Engine::Color EYES{0.08f, 0.06f, 0.08f, 1.0f};
constexpr Engine::Color MOUTH{0.78f, 0.16f, 0.2f, 1.0f};
// Eyes and mouth stand this far in front of the face's middle.
constexpr float FACE_Z = -0.17f;
constexpr float FEATURE_DEPTH = 0.04f;

using Corners = std::array<glm::vec3, 4>;

void AddBuoy(FlatMeshBuilder& builder) {
    auto at = [](int s, int t) {
        // Wrapping the indices makes the last segment end exactly where the first begins.
        const float u = SWIMMER_FULL_TURN * static_cast<float>(s % RING_SEGMENTS) / RING_SEGMENTS;
        const float v = SWIMMER_FULL_TURN * static_cast<float>(t % TUBE_SIDES) / TUBE_SIDES;
        const float r = RING_RADIUS + TUBE_RADIUS * std::cos(v);
        return glm::vec3(std::cos(u) * r, RING_Y + TUBE_RADIUS * std::sin(v), std::sin(u) * r);
    };
    for (int s = 0; s < RING_SEGMENTS; ++s) {
        const float u = SWIMMER_FULL_TURN * (static_cast<float>(s) + 0.5f) / RING_SEGMENTS;
        const glm::vec3 tubeCentre(std::cos(u) * RING_RADIUS, RING_Y, std::sin(u) * RING_RADIUS);
        const Engine::Color& color = (s / RING_SEGMENTS_PER_BAND) % 2 == 0 ? BUOY_RED : BUOY_WHITE;
        for (int t = 0; t < TUBE_SIDES; ++t) {
            const Corners quad{at(s, t), at(s + 1, t), at(s + 1, t + 1), at(s, t + 1)};
            const glm::vec3 mid = 0.25f * (quad[0] + quad[1] + quad[2] + quad[3]);
            builder.AddQuadFacing(mid - tubeCentre, quad[0], quad[1], quad[2], quad[3], color);
        }
    }
}

void AddHead(FlatMeshBuilder& builder, const Engine::Color& cap) {
    auto at = [](int row, int around) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(row) / HEAD_ROWS;
        const float azimuth = SWIMMER_FULL_TURN * static_cast<float>(around % HEAD_AROUND) / HEAD_AROUND;
        // The poles are single points, whatever sin(pi) rounds to.
        const float spread = row == 0 || row == HEAD_ROWS ? 0.0f : std::sin(polar);
        return HEAD_CENTRE + HEAD_RADIUS * glm::vec3(spread * std::cos(azimuth), std::cos(polar),
                                                     spread * std::sin(azimuth));
    };
    for (int row = 0; row < HEAD_ROWS; ++row) {
        const Engine::Color& color = row < CAP_ROWS ? cap : SKIN;
        for (int a = 0; a < HEAD_AROUND; ++a) {
            const Corners quad{at(row, a), at(row, a + 1), at(row + 1, a + 1), at(row + 1, a)};
            const glm::vec3 mid = 0.25f * (quad[0] + quad[1] + quad[2] + quad[3]);
            // At the poles two corners meet and the quad is a triangle.
            builder.AddQuadFacing(mid - HEAD_CENTRE, quad[0], quad[1], quad[2], quad[3], color);
        }
    }
    // Big dark eyes and a smile, facing the camera, high on the face where it looks down on them.
    auto feature = [&builder](float x, float y, float halfWidth, float halfHeight,
                              const Engine::Color& colour) {
        const Corners back{glm::vec3(x - halfWidth, y - halfHeight, FACE_Z + FEATURE_DEPTH),
                           glm::vec3(x + halfWidth, y - halfHeight, FACE_Z + FEATURE_DEPTH),
                           glm::vec3(x + halfWidth, y + halfHeight, FACE_Z + FEATURE_DEPTH),
                           glm::vec3(x - halfWidth, y + halfHeight, FACE_Z + FEATURE_DEPTH)};
        Corners front = back;
        for (glm::vec3& p : front)
            p.z = FACE_Z - FEATURE_DEPTH * 0.5f;
        builder.AddHexahedron(back, front, colour);
    };
    for (const float side : {1.0f, -1.0f})
        feature(side * 0.065f, HEAD_CENTRE.y + 0.05f, 0.03f, 0.035f, EYES);
    feature(0.0f, HEAD_CENTRE.y - 0.03f, 0.055f, 0.018f, MOUTH);
}

// Arms from the shoulders out to rest on the buoy.
void AddArms(FlatMeshBuilder& builder) {
    for (const float side : {1.0f, -1.0f}) {
        auto square = [side](float x, float y, float half) {
            return Corners{glm::vec3(side * x, y - half, -half), glm::vec3(side * x, y - half, half),
                           glm::vec3(side * x, y + half, half), glm::vec3(side * x, y + half, -half)};
        };
        builder.AddHexahedron(square(0.12f, 0.06f, 0.04f), square(RING_RADIUS, RING_Y + TUBE_RADIUS, 0.03f),
                              SKIN);
    }
}

std::shared_ptr<Engine::Mesh> BuildSwimmer(const Engine::Color& cap) {
    FlatMeshBuilder builder;
    AddBuoy(builder);
    AddHead(builder, cap);
    AddArms(builder);
    return builder.Build("Swimmer");
}

} // namespace

std::shared_ptr<Engine::Mesh> SwimmerMesh(const Engine::Color& capColour) {
    static MeshCache<std::array<float, 4>> cache;
    const std::array<float, 4> key{capColour.x, capColour.y, capColour.z, capColour.w};
    return cache.GetOrBuild(key, [&capColour] { return BuildSwimmer(capColour); });
}

} // namespace Velora::Tidewatch::Content
