#pragma once

#include "engine/render/MaterialProperties.h"

#include <string>

namespace Engine {

/// How a back-end should draw a material.
enum class BlendMode {
    /// Depth-tested and depth-written, alpha ignored.
    Opaque,
    /// Alpha-blended over what is behind, drawn after the opaque pass.
    Transparent,
    /// Added to what is behind (glows, sparkles).
    Additive,
};

/// The look of a surface: a name, a blend mode and named shader values. Shared between renderers
/// through std::shared_ptr; a renderer's own changes go into its overrides, not here.
class Material {
public:
    /// The colour property every shader of the engine reads.
    static constexpr std::string_view COLOR_PROPERTY = "_Color";

    Material() = default;
    explicit Material(std::string name, const Color& color = Color(1.0f),
                      BlendMode blend = BlendMode::Opaque);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value) { blend = value; }

    /// The "_Color" property (opaque white when unset).
    Color GetColor() const { return GetColor(COLOR_PROPERTY); }
    void SetColor(const Color& value) { properties.SetColor(COLOR_PROPERTY, value); }
    /// A named colour; opaque white when unset.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value) { properties.SetColor(property, value); }
    /// A named float; 0 when unset.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    bool HasProperty(std::string_view property) const {
        return properties.HasColor(property) || properties.HasFloat(property);
    }
    const MaterialProperties& Properties() const { return properties; }

private:
    std::string name;
    BlendMode blend = BlendMode::Opaque;
    MaterialProperties properties;
};

} // namespace Engine
