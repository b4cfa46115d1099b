/*
 * Creates a material and looks up its named values, putting a default in place of an unset one.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string materialName, const Color& color, BlendMode blendMode)
    : name(std::move(materialName)), blend(blendMode) {
    // Stores the colour as a property, so HasProperty finds it even when it is white.
    SetColor(color);
}

Color Material::GetColor(std::string_view property) const {
    return properties.FindColor(property).value_or(Color(1.0f));
}

float Material::GetFloat(std::string_view property) const {
    return properties.FindFloat(property).value_or(0.0f);
}

} // namespace Engine
