/*
 * Builds small meshes by listing faces into a Builder, which turns them into separate triangles
 * and hands the arrays to a new mesh. Because no vertex is shared, the recalculated normals stay
 * flat across each face. Each shape must list its corners clockwise as seen from the visible side,
 * since that order alone decides which way a face points. Each shape call makes a new mesh, while
 * the material is one shared object.
 */
#include "content/templates/MeshShapes.h"

#include <array>
#include <cmath>
#include <vector>

namespace Velora::Tidewatch::Content::MeshShapes {

namespace {
constexpr float TWO_PI = 6.2831855f;

// Faces are given clockwise as seen from outside; each triangle gets its own three vertices (flat
// shading), stored counter-clockwise as the mesh expects.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<Engine::Color> colors;
    std::vector<uint32_t> indices;

    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Engine::Color& color) {
        // Swapping b and c reverses the winding from the callers' clockwise order to the stored
        // one.
        for (const glm::vec3& p : {a, c, b}) {
            // Taken before the push, so it is the index of the vertex about to be added.
            indices.push_back(static_cast<uint32_t>(positions.size()));
            positions.push_back(p);
            colors.push_back(color);
        }
    }
    // Splits along the diagonal a-c, so the corners must follow one another round the edge; a
    // crossed order would fold the face.
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const Engine::Color& color) {
        Triangle(a, b, c, color);
        Triangle(a, c, d, color);
    }
    // Moves the arrays out, so a builder makes one mesh. Normals come last because they are worked
    // out from the positions and indices.
    std::shared_ptr<Engine::Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Engine::Mesh>(std::move(name));
        mesh->SetPositions(std::move(positions));
        mesh->SetColors(std::move(colors));
        mesh->SetIndices(std::move(indices));
        mesh->RecalculateNormals();
        return mesh;
    }
};

glm::vec3 OnCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
} // namespace

std::shared_ptr<Engine::Mesh> Box(std::string name, const glm::vec3& size, const Engine::Color& color) {
    const glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the back face and 4 to 7 repeat them at the front, so corner i + 4
    // lies straight across from corner i.
    const std::array<glm::vec3, 8> c{glm::vec3(-h.x, -h.y, -h.z), glm::vec3(h.x, -h.y, -h.z),
                                     glm::vec3(h.x, h.y, -h.z),   glm::vec3(-h.x, h.y, -h.z),
                                     glm::vec3(-h.x, -h.y, h.z),  glm::vec3(h.x, -h.y, h.z),
                                     glm::vec3(h.x, h.y, h.z),    glm::vec3(-h.x, h.y, h.z)};
    Builder b;
    b.Quad(c[0], c[3], c[2], c[1], color); // back (-z)
    b.Quad(c[5], c[6], c[7], c[4], color); // front (+z)
    b.Quad(c[4], c[7], c[3], c[0], color); // left
    b.Quad(c[1], c[2], c[6], c[5], color); // right
    b.Quad(c[3], c[7], c[6], c[2], color); // top
    b.Quad(c[4], c[0], c[1], c[5], color); // bottom
    return b.Build(std::move(name));
}

// Each side adds a wall of two triangles and one wedge of the top; six sides give 18 triangles and
// 54 vertices. The underside is left open, and a count of zero gives an empty mesh.
std::shared_ptr<Engine::Mesh> Prism(std::string name, float radius, float height, int sides,
                                    const Engine::Color& sideColor, const Engine::Color& topColor) {
    Builder b;
    const glm::vec3 top(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = TWO_PI * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = TWO_PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = OnCircle(radius, a0, 0.0f);
        const glm::vec3 p1 = OnCircle(radius, a1, 0.0f);
        const glm::vec3 q0 = OnCircle(radius, a0, height);
        const glm::vec3 q1 = OnCircle(radius, a1, height);
        b.Quad(p0, q0, q1, p1, sideColor);
        b.Triangle(top, q1, q0, topColor);
    }
    return b.Build(std::move(name));
}

std::shared_ptr<Engine::Mesh> Ring(std::string name, float innerRadius, float outerRadius, int sides,
                                   const Engine::Color& color) {
    Builder b;
    for (int i = 0; i < sides; ++i) {
        const float a0 = TWO_PI * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = TWO_PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        // Faces up only while innerRadius is less than outerRadius; swapping the two would turn
        // the ring's faces down.
        b.Quad(OnCircle(innerRadius, a0, 0.0f), OnCircle(innerRadius, a1, 0.0f),
               OnCircle(outerRadius, a1, 0.0f), OnCircle(outerRadius, a0, 0.0f), color);
    }
    return b.Build(std::move(name));
}

std::shared_ptr<Engine::Mesh> Quad(std::string name, float width, float depth, const Engine::Color& color) {
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    Builder b;
    b.Quad({-x, 0.0f, -z}, {-x, 0.0f, z}, {x, 0.0f, z}, {x, 0.0f, -z}, color);
    return b.Build(std::move(name));
}

std::shared_ptr<Engine::Material> VertexColorMaterial() {
    // Made on the first call and kept from then on, so a change to it shows on everything that
    // uses it.
    static const auto material = std::make_shared<Engine::Material>("VertexColor");
    return material;
}

} // namespace Velora::Tidewatch::Content::MeshShapes
