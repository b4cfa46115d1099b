#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

/// Draws a shared mesh with a shared material; per-renderer overrides change what this renderer draws
/// (its colour, for instance) without touching the material that other renderers share.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    /// Overrides one named colour of the material for this renderer only.
    void SetColorOverride(std::string_view property, const Color& value) {
        overrides.SetColor(property, value);
    }
    void SetFloatOverride(std::string_view property, float value) { overrides.SetFloat(property, value); }
    /// Drops every override: the renderer draws with the material's own values again.
    void ClearOverrides() { overrides.Clear(); }
    /// The overrides as a block (read them, change the copy, write it back with SetOverrides).
    const MaterialProperties& Overrides() const { return overrides; }
    void SetOverrides(MaterialProperties values) { overrides = std::move(values); }
    bool HasOverrides() const { return !overrides.Empty(); }

    /// The colour this renderer draws for a property: its override, else the material's value, else
    /// opaque white.
    Color EffectiveColor(std::string_view property = Material::COLOR_PROPERTY) const;
    /// The float this renderer draws for a property: its override, else the material's, else 0.
    float EffectiveFloat(std::string_view property) const;

    /// Visible and with a mesh to draw.
    bool IsDrawable() const { return IsVisible() && mesh != nullptr; }

private:
    std::shared_ptr<Mesh> mesh;
    MaterialProperties overrides;
};

} // namespace Engine
