#pragma once

#include "engine/math/MathUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace Velora::Tidewatch::Content {

/// Small building blocks shared by the templates.
namespace TemplateParts {
/// A new child of parent at a local position.
Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name,
                           const glm::vec3& localPosition = {});
/// A child drawing a mesh with the vertex-colour material.
Engine::SceneObject& MeshChild(Engine::SceneObject& parent, std::string name,
                               std::shared_ptr<Engine::Mesh> mesh, const glm::vec3& localPosition = {});
/// The shared material that shows a mesh's vertex colours as they are.
std::shared_ptr<Engine::Material> VertexColorMaterial();
/// An inactive child with a white wake that trails behind the object while it moves.
Engine::SceneObject& Wake(Engine::SceneObject& parent, float width);
} // namespace TemplateParts

} // namespace Velora::Tidewatch::Content
