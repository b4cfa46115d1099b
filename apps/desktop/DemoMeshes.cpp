/*
 * Builds small flat-coloured meshes from code: a boat, a rock, a coin and a swimmer in a ring
 * buoy. Each builder computes corner points and passes them to Outward or OutwardQuad with a point
 * inside the solid, and these choose the winding, so builders need not care about vertex
 * direction. There is no shared state, and the same arguments give the same mesh.
 */
#include "apps/desktop/DemoMeshes.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using Engine::Color;
using Engine::FlatMeshData;

namespace {

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// Adds a triangle wound so that its face points away from inside (the shapes here are star-shaped).
void Outward(FlatMeshData& mesh, glm::vec3 inside, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    // The cross product gives the side the triangle faces. If it points back toward inside,
    // swapping b and c turns it round. The inside point must therefore lie behind the plane of
    // every face it is used for.
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f)
        mesh.AddTriangle(a, c, b, color);
    else
        mesh.AddTriangle(a, b, c, color);
}

void OutwardQuad(FlatMeshData& mesh, glm::vec3 inside, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                 Color color) {
    // Split along the diagonal a-c, so the four corners must be given in order around the edge; a
    // crossed order would fold the quad. Each half gets its own winding test.
    Outward(mesh, inside, a, b, c, color);
    Outward(mesh, inside, a, c, d, color);
}

// A repeatable pseudo-random value from 0 to 1, both included, for a seed and an index. The
// unsigned arithmetic wraps by definition, and only the low 16 bits of the mixed result are used.
float Hash01(uint32_t seed, uint32_t i) {
    uint32_t h = seed * 0x9E3779B1u + i * 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

} // namespace

FlatMeshData DemoMeshes::Boat(Color hull, Color deck, Color cabin, Color stripe) {
    FlatMeshData mesh;
    // Cross-sections from stern to bow: half width at the deck and the keel's depth.
    struct Station {
        float z;
        float halfWidth;
        float keel;
    };
    // Ordered along z, since neighbouring entries are joined by faces. The last half width is 0,
    // which draws both sides together into a pointed bow.
    constexpr std::array<Station, 5> stations{{{-0.70f, 0.30f, -0.10f},
                                               {-0.25f, 0.35f, -0.14f},
                                               {0.20f, 0.32f, -0.13f},
                                               {0.52f, 0.20f, -0.08f},
                                               {0.72f, 0.0f, 0.02f}}};
    constexpr float deckY = 0.24f;
    constexpr float stripeY = 0.12f;
    // Lies above the keel and below the deck, so it can serve as the inside point for all hull,
    // deck and transom faces.
    const glm::vec3 inside{0.0f, 0.05f, 0.0f};
    auto section = [&](const Station& s) {
        // Points 0 to 3 run down the negative-x side: deck edge, stripe edge, bottom edge, keel.
        // The bottom is narrowed to 0.7 of the half width, so 0.35 at the deck becomes 0.245 at
        // height 0.
        return std::array<glm::vec3, 5>{
            glm::vec3(-s.halfWidth, deckY, s.z), glm::vec3(-s.halfWidth, stripeY, s.z),
            glm::vec3(-s.halfWidth * 0.7f, 0.0f, s.z), glm::vec3(0.0f, s.keel, s.z),
            glm::vec3(s.halfWidth * 0.7f, 0.0f, s.z)};
    };
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const auto a = section(stations[i]);
        const auto b = section(stations[i + 1]);
        auto mirrored = [](glm::vec3 p) { return glm::vec3(-p.x, p.y, p.z); };
        // The second pass mirrors the same points across x = 0. Mirroring reverses the winding,
        // which Outward puts right.
        for (int side = 0; side < 2; ++side) {
            auto pick = [&](const std::array<glm::vec3, 5>& s, int k) {
                return side == 0 ? s[k] : mirrored(s[k]);
            };
            OutwardQuad(mesh, inside, pick(a, 0), pick(b, 0), pick(b, 1), pick(a, 1), stripe);
            OutwardQuad(mesh, inside, pick(a, 1), pick(b, 1), pick(b, 2), pick(a, 2), hull);
            OutwardQuad(mesh, inside, pick(a, 2), pick(b, 2), pick(b, 3), pick(a, 3), hull);
        }
        // Deck between the two sections.
        OutwardQuad(mesh, inside, a[0], b[0], mirrored(b[0]), mirrored(a[0]), deck);
    }
    // Transom.
    const auto stern = section(stations[0]);
    auto m = [](glm::vec3 p) { return glm::vec3(-p.x, p.y, p.z); };
    OutwardQuad(mesh, inside, stern[0], m(stern[0]), m(stern[1]), stern[1], stripe);
    OutwardQuad(mesh, inside, stern[1], m(stern[1]), m(stern[2]), stern[2], hull);
    // The keel point has x = 0 and is its own mirror image, so the last piece of the stern is a
    // triangle.
    Outward(mesh, inside, stern[2], m(stern[2]), stern[3], hull);
    // A small cabin: a box with a sloped front.
    const glm::vec3 cabinInside{0.0f, deckY + 0.12f, -0.2f};
    const float x = 0.2f;
    const float back = -0.45f;
    const float front = 0.05f;
    const float top = deckY + 0.26f;
    const glm::vec3 c000{-x, deckY, back}, c100{x, deckY, back}, c001{-x, deckY, front},
        c101{x, deckY, front};
    // The top front edge is set back by 0.12, from z = 0.05 to -0.07, which makes the slope.
    const glm::vec3 c010{-x, top, back}, c110{x, top, back}, c011{-x, top, front - 0.12f},
        c111{x, top, front - 0.12f};
    // Five faces only: the underside rests on the deck. They use cabinInside because the hull's
    // inside point lies below the whole cabin.
    OutwardQuad(mesh, cabinInside, c010, c110, c111, c011, cabin);
    OutwardQuad(mesh, cabinInside, c000, c100, c110, c010, cabin);
    OutwardQuad(mesh, cabinInside, c001, c101, c111, c011, Color(0.2f, 0.35f, 0.5f, 1.0f));
    OutwardQuad(mesh, cabinInside, c000, c001, c011, c010, cabin);
    OutwardQuad(mesh, cabinInside, c100, c101, c111, c110, cabin);
    return mesh;
}

FlatMeshData DemoMeshes::Rock(float radius, uint32_t seed) {
    FlatMeshData mesh;
    constexpr int sides = 7;
    constexpr int rings = 3;
    const glm::vec3 centre{0.0f, 0.0f, 0.0f};
    // A squashed, jittered dome: rings of points from the waterline up to a peak.
    std::vector<std::array<glm::vec3, sides>> ring(rings);
    for (int r = 0; r < rings; ++r) {
        // Ring heights start at -0.15, 0.35 and 0.85 of the radius, and the spreads are 1, 0.85
        // and 0.4, so the sides steepen inward toward the top.
        const float height = radius * (-0.15f + 0.5f * static_cast<float>(r));
        const float spread = radius * (1.0f - 0.3f * static_cast<float>(r) * static_cast<float>(r) / 2.0f);
        for (int s = 0; s < sides; ++s) {
            // A different index for each ring point. The seed offsets below give angle, reach and
            // height separate values, so they do not vary together.
            const auto i = static_cast<uint32_t>(r * sides + s);
            // The shift is at most 0.4 of a sector, so neighbours never swap places and the ring
            // does not fold over itself.
            const float angle = TAU * (static_cast<float>(s) + 0.4f * Hash01(seed, i)) / sides;
            // Between 0.75 and 1.1 times the spread, so a point of the lowest ring can stand
            // slightly outside the given radius.
            const float reach = spread * (0.75f + 0.35f * Hash01(seed + 7u, i));
            ring[static_cast<size_t>(r)][static_cast<size_t>(s)] =
                glm::vec3(std::cos(angle) * reach, height + radius * 0.15f * Hash01(seed + 3u, i),
                          std::sin(angle) * reach);
        }
    }
    // Index 99 lies beyond the 21 ring points, so the peak's shift has its own value. It is at
    // most 0.05 of the radius to either side.
    const glm::vec3 peak{radius * 0.1f * (Hash01(seed, 99) - 0.5f), radius * 0.95f, 0.0f};
    const Color stone{0.52f, 0.47f, 0.42f, 1.0f};
    const Color darker{0.42f, 0.38f, 0.35f, 1.0f};
    const glm::vec3 inside = centre + glm::vec3(0.0f, radius * 0.3f, 0.0f);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            // Wraps the last side round to the first point, closing the ring.
            const int n = (s + 1) % sides;
            const auto& lo = ring[static_cast<size_t>(r)];
            const auto& hi = ring[static_cast<size_t>(r + 1)];
            const Color c = ((s + r) % 2 == 0) ? stone : darker;
            Outward(mesh, inside, lo[static_cast<size_t>(s)], lo[static_cast<size_t>(n)],
                    hi[static_cast<size_t>(n)], c);
            Outward(mesh, inside, lo[static_cast<size_t>(s)], hi[static_cast<size_t>(n)],
                    hi[static_cast<size_t>(s)], c);
        }
    }
    // A fan from the top ring to the peak closes the dome. The lowest ring stays open, so the rock
    // has no underside.
    const auto& crown = ring[rings - 1];
    for (int s = 0; s < sides; ++s)
        Outward(mesh, inside, crown[static_cast<size_t>(s)], crown[static_cast<size_t>((s + 1) % sides)],
                peak, s % 2 == 0 ? stone : darker);
    return mesh;
}

FlatMeshData DemoMeshes::Coin() {
    FlatMeshData mesh;
    constexpr int sides = 10;
    // Equal to the default SolverModel::coinRadius, so the drawn coin matches the size the solver
    // plans with.
    constexpr float radius = 0.225f;
    constexpr float halfThickness = 0.05f;
    const Color face{1.0f, 0.8f, 0.2f, 1.0f};
    const Color rim{0.9f, 0.62f, 0.12f, 1.0f};
    const glm::vec3 inside{0.0f};
    // Each side adds one triangle to the front, one to the back and two to the rim, 40 in all. The
    // disc lies in the x-y plane, so the coin stands upright and faces along z.
    for (int s = 0; s < sides; ++s) {
        const float a0 = TAU * static_cast<float>(s) / sides;
        const float a1 = TAU * static_cast<float>(s + 1) / sides;
        const glm::vec3 p0{std::cos(a0) * radius, std::sin(a0) * radius, 0.0f};
        const glm::vec3 p1{std::cos(a1) * radius, std::sin(a1) * radius, 0.0f};
        const glm::vec3 front{0.0f, 0.0f, halfThickness};
        Outward(mesh, inside, front, p0 + front, p1 + front, face);
        Outward(mesh, inside, -front, p0 - front, p1 - front, face);
        OutwardQuad(mesh, inside, p0 + front, p1 + front, p1 - front, p0 - front, rim);
    }
    return mesh;
}

FlatMeshData DemoMeshes::Swimmer(Color cap) {
    FlatMeshData mesh;
    // Ring buoy: a low-poly torus lying on the water, alternating red and white quarters.
    constexpr int segments = 12;
    constexpr int tube = 4;
    constexpr float major = 0.27f;
    constexpr float minor = 0.08f;
    const Color red{0.92f, 0.18f, 0.15f, 1.0f};
    const Color white{0.98f, 0.97f, 0.95f, 1.0f};
    auto torus = [&](int s, int t) {
        const float u = TAU * static_cast<float>(s) / segments;
        // The eighth of a turn sets the four-sided tube flat side up. Its corners are then about
        // 0.057 above and below the height 0.06, so the buoy's underside lies just over y = 0.
        const float v = TAU * static_cast<float>(t) / tube + TAU / 8.0f;
        const float r = major + minor * std::cos(v);
        return glm::vec3(std::cos(u) * r, 0.06f + minor * std::sin(v), std::sin(u) * r);
    };
    for (int s = 0; s < segments; ++s) {
        const float u = TAU * (static_cast<float>(s) + 0.5f) / segments;
        // A ring is not star-shaped about its own middle, so each segment is wound against the
        // centre of its stretch of tube. Using the buoy's centre would turn the inner faces the
        // wrong way.
        const glm::vec3 tubeCentre{std::cos(u) * major, 0.06f, std::sin(u) * major};
        // Three segments per colour: 0 to 2 red, 3 to 5 white, and so on, which gives four
        // quarters. Changing segments from 12 would upset this.
        const Color c = ((s / 3) % 2 == 0) ? red : white;
        for (int t = 0; t < tube; ++t)
            OutwardQuad(mesh, tubeCentre, torus(s, t), torus(s + 1, t), torus(s + 1, t + 1), torus(s, t + 1),
                        c);
    }
    // Head: an octahedron-like gem with the cap on its upper half.
    const Color skin{0.96f, 0.76f, 0.6f, 1.0f};
    const glm::vec3 head{0.0f, 0.2f, 0.0f};
    // Narrower than the buoy's hole, whose radius is about 0.21, so head and ring do not touch.
    constexpr float h = 0.15f;
    constexpr int around = 6;
    for (int s = 0; s < around; ++s) {
        const float a0 = TAU * static_cast<float>(s) / around;
        const float a1 = TAU * static_cast<float>(s + 1) / around;
        const glm::vec3 p0 = head + glm::vec3(std::cos(a0) * h, 0.0f, std::sin(a0) * h);
        const glm::vec3 p1 = head + glm::vec3(std::cos(a1) * h, 0.0f, std::sin(a1) * h);
        // Both halves share the same six-sided middle ring. The cap rises 0.165 above it and the
        // lower tip is 0.15 below, so the head spans heights 0.05 to 0.365.
        Outward(mesh, head, p0, p1, head + glm::vec3(0.0f, h * 1.1f, 0.0f), cap);
        Outward(mesh, head, p0, p1, head - glm::vec3(0.0f, h, 0.0f), skin);
    }
    return mesh;
}
