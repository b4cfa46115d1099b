/*
 * Resolves the value a renderer draws with: its own override first, then the shared material, then
 * a fixed default. An override wins by being present, whatever its value, and a material without
 * the property supplies its own default.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshValue, std::shared_ptr<Material> material)
    : mesh(std::move(meshValue)) {
    SetSharedMaterial(std::move(material));
}

Color MeshRenderer::EffectiveColor(std::string_view property) const {
    if (auto c = overrides.FindColor(property))
        return *c;
    if (const auto& m = SharedMaterial())
        return m->GetColor(property);
    return Color(1.0f);
}

float MeshRenderer::EffectiveFloat(std::string_view property) const {
    if (auto f = overrides.FindFloat(property))
        return *f;
    if (const auto& m = SharedMaterial())
        return m->GetFloat(property);
    return 0.0f;
}

} // namespace Engine
