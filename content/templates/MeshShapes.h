#pragma once

#include "engine/math/MathUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Velora::Tidewatch::Content {

/// Simple flat-shaded shapes with a colour per vertex, standing in for the game's final models.
namespace MeshShapes {
/// A box centred on the origin.
std::shared_ptr<Engine::Mesh> Box(std::string name, const glm::vec3& size, const Engine::Color& color);
/// An upright prism (a low-poly cylinder) standing on y = 0, its top in its own colour.
std::shared_ptr<Engine::Mesh> Prism(std::string name, float radius, float height, int sides,
                                    const Engine::Color& sideColor, const Engine::Color& topColor);
/// A flat ring in the x-z plane at y = 0.
std::shared_ptr<Engine::Mesh> Ring(std::string name, float innerRadius, float outerRadius, int sides,
                                   const Engine::Color& color);
/// A flat rectangle in the x-z plane at y = 0, facing up.
std::shared_ptr<Engine::Mesh> Quad(std::string name, float width, float depth, const Engine::Color& color);
/// The shared material that shows vertex colours as they are.
std::shared_ptr<Engine::Material> VertexColorMaterial();
} // namespace MeshShapes

} // namespace Velora::Tidewatch::Content
