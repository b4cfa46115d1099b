#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

/// Builds a low-poly mesh face by face: every triangle gets its own three vertices and its face normal,
/// so the renderer shades it flat. A face's normal is cross(b - a, c - a) and points out of the shape.
class FlatMeshBuilder {
public:
    /// One triangle as given; a triangle without area is dropped.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Engine::Color& color);
    /// One triangle, its corners reordered if needed so that its normal leans towards outward.
    void AddTriangleFacing(const glm::vec3& outward, const glm::vec3& a, const glm::vec3& b,
                           const glm::vec3& c, const Engine::Color& color);
    /// A quad a-b-c-d as the triangles (a, b, c) and (a, c, d), each facing outward.
    void AddQuadFacing(const glm::vec3& outward, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d, const Engine::Color& color);
    /// A closed prism: a convex planar loop, the same loop moved by extrusion, and the sides between.
    void AddPrism(std::span<const glm::vec3> loop, const glm::vec3& extrusion, const Engine::Color& capColor,
                  const Engine::Color& sideColor);
    /// A closed convex six-sided solid from its bottom corners and the top corners above them, each
    /// loop going round in the same direction.
    void AddHexahedron(std::span<const glm::vec3, 4> bottom, std::span<const glm::vec3, 4> top,
                       const Engine::Color& color);
    /// A thin closed plate laid on a face: the corners (a loop on that face) lifted a hair along the
    /// face's outward normal, then by the thickness. For windows, stripes and other painted details.
    void AddPanel(std::span<const glm::vec3, 4> corners, const glm::vec3& outward, float thickness,
                  const Engine::Color& color);
    /// A closed flat ring about the y axis between two heights: one outer radius per corner going round
    /// from +x towards +z, and one inner radius.
    void AddFlatRing(float innerRadius, std::span<const float> outerRadii, float bottomY, float topY,
                     const Engine::Color& color);

    /// Moves what was built into a new mesh with the given name.
    std::shared_ptr<Engine::Mesh> Build(std::string name);

private:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Engine::Color> colors;
};

} // namespace Velora::Tidewatch::Content
