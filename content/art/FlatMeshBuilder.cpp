/*
 * Gathers triangles into three parallel arrays of positions, normals and colours, then hands them
 * over as an indexed mesh. The solids, plates and rings are broken into quads and triangles that
 * all end in AddTriangle, the one place that writes vertices, so the arrays stay equal in length.
 * The shape methods work out an outward direction for each face, and the winding follows from it.
 * Build empties the arrays, which leaves the builder ready for another mesh.
 */
#include "content/art/FlatMeshBuilder.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace Velora::Tidewatch::Content {

namespace {

// Below this doubled area a triangle has no usable normal.
constexpr float MIN_DOUBLE_AREA = 1e-8f;

// Needs at least one point, since it divides by the count; AddPrism checks its loop first and the
// other callers pass four corners.
glm::vec3 Centroid(std::span<const glm::vec3> points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

} // namespace

void FlatMeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                  const Engine::Color& color) {
    const glm::vec3 face = glm::cross(b - a, c - a);
    const float length = glm::length(face);
    // Written as a negated comparison so that a NaN length is dropped as well.
    if (!(length > MIN_DOUBLE_AREA))
        return;
    const glm::vec3 normal = face / length;
    for (const glm::vec3& p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.push_back(color);
    }
}

void FlatMeshBuilder::AddTriangleFacing(const glm::vec3& outward, const glm::vec3& a, const glm::vec3& b,
                                        const glm::vec3& c, const Engine::Color& color) {
    // Swapping b and c flips the sign of the cross product; a face exactly edge-on to outward
    // keeps the order given.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
        AddTriangle(a, c, b, color);
    else
        AddTriangle(a, b, c, color);
}

void FlatMeshBuilder::AddQuadFacing(const glm::vec3& outward, const glm::vec3& a, const glm::vec3& b,
                                    const glm::vec3& c, const glm::vec3& d, const Engine::Color& color) {
    AddTriangleFacing(outward, a, b, c, color);
    AddTriangleFacing(outward, a, c, d, color);
}

void FlatMeshBuilder::AddPrism(std::span<const glm::vec3> loop, const glm::vec3& extrusion,
                               const Engine::Color& capColor, const Engine::Color& sideColor) {
    const size_t n = loop.size();
    if (n < 3)
        return;
    // The middle of the solid. The way from here to the middle of a side points out of a convex
    // prism, which is why the loop can go round either way.
    const glm::vec3 centre = Centroid(loop) + 0.5f * extrusion;
    // Each cap is a fan from corner 0, so five corners make three triangles; a loop that isn't
    // convex would get triangles outside its outline.
    for (size_t i = 1; i + 1 < n; ++i) {
        AddTriangleFacing(-extrusion, loop[0], loop[i], loop[i + 1], capColor);
        AddTriangleFacing(extrusion, loop[0] + extrusion, loop[i] + extrusion, loop[i + 1] + extrusion,
                          capColor);
    }
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3& p = loop[i];
        const glm::vec3& q = loop[(i + 1) % n];
        const glm::vec3 mid = 0.5f * (p + q) + 0.5f * extrusion;
        AddQuadFacing(mid - centre, p, q, q + extrusion, p + extrusion, sideColor);
    }
}

void FlatMeshBuilder::AddHexahedron(std::span<const glm::vec3, 4> bottom, std::span<const glm::vec3, 4> top,
                                    const Engine::Color& color) {
    // Serves as in AddPrism: each face is turned away from this inner point, so the solid has to
    // be convex.
    const glm::vec3 centre = 0.5f * (Centroid(bottom) + Centroid(top));
    AddQuadFacing(Centroid(bottom) - centre, bottom[0], bottom[1], bottom[2], bottom[3], color);
    AddQuadFacing(Centroid(top) - centre, top[0], top[1], top[2], top[3], color);
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        const std::array<glm::vec3, 4> side{bottom[i], bottom[j], top[j], top[i]};
        AddQuadFacing(Centroid(side) - centre, side[0], side[1], side[2], side[3], color);
    }
}

void FlatMeshBuilder::AddPanel(std::span<const glm::vec3, 4> corners, const glm::vec3& outward,
                               float thickness, const Engine::Color& color) {
    // The gap keeps the plate's underside from fighting the face below it for depth.
    constexpr float GAP = 0.002f;
    const glm::vec3 n = glm::normalize(outward);
    std::array<glm::vec3, 4> inner{};
    std::array<glm::vec3, 4> outer{};
    for (size_t i = 0; i < 4; ++i) {
        // With a thickness of 0.01 the plate spans from 0.002 to 0.012 above the face.
        inner[i] = corners[i] + n * GAP;
        outer[i] = corners[i] + n * (GAP + thickness);
    }
    AddHexahedron(inner, outer, color);
}

void FlatMeshBuilder::AddFlatRing(float innerRadius, std::span<const float> outerRadii, float bottomY,
                                  float topY, const Engine::Color& color) {
    const size_t n = outerRadii.size();
    if (n < 3)
        return;
    auto corner = [&](size_t i, float radius, float y) {
        // The index wraps before the angle is worked out, so the last segment ends on exactly the
        // same points as the first one starts from, with no rounding gap.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i % n) / static_cast<float>(n);
        return glm::vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
    };
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const float r0 = outerRadii[i];
        const float r1 = outerRadii[(i + 1) % n];
        const glm::vec3 in0b = corner(i, innerRadius, bottomY), in1b = corner(i + 1, innerRadius, bottomY);
        const glm::vec3 in0t = corner(i, innerRadius, topY), in1t = corner(i + 1, innerRadius, topY);
        const glm::vec3 out0b = corner(i, r0, bottomY), out1b = corner(i + 1, r1, bottomY);
        const glm::vec3 out0t = corner(i, r0, topY), out1t = corner(i + 1, r1, topY);
        // The middle of the outer edge, flattened to point straight away from the axis; negated,
        // it turns the inner wall towards the hole.
        glm::vec3 radial = 0.5f * (out0t + out1t);
        radial.y = 0.0f;
        AddQuadFacing(up, in0t, out0t, out1t, in1t, color);
        AddQuadFacing(-up, in0b, out0b, out1b, in1b, color);
        AddQuadFacing(radial, out0b, out1b, out1t, out0t, color);
        AddQuadFacing(-radial, in0b, in1b, in1t, in0t, color);
    }
}

std::shared_ptr<Engine::Mesh> FlatMeshBuilder::Build(std::string name) {
    // No vertex is shared between triangles, so the indices simply count up: two triangles give 0
    // to 5.
    std::vector<uint32_t> indices(positions.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<uint32_t>(i);
    auto mesh = std::make_shared<Engine::Mesh>(std::move(name));
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetIndices(std::move(indices));
    // A moved-from vector has unspecified contents, so clearing makes sure the next mesh starts
    // empty.
    positions.clear();
    normals.clear();
    colors.clear();
    return mesh;
}

} // namespace Velora::Tidewatch::Content
