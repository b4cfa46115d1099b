#pragma once

#include "engine/math/MathUtils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Named shader values ("_Color", "_Scale" …): the properties of a material, or one renderer's
/// overrides of them. Kept as short lists in the order they were first set.
class MaterialProperties {
public:
    /// A named colour value.
    struct NamedColor {
        std::string name;
        Color value;
    };
    /// A named float value.
    struct NamedFloat {
        std::string name;
        float value;
    };

    /// Sets a colour, adding the name the first time.
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    /// The colour under that name, if one was set.
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const { return FindColor(name).has_value(); }
    bool HasFloat(std::string_view name) const { return FindFloat(name).has_value(); }

    const std::vector<NamedColor>& Colors() const { return colors; }
    const std::vector<NamedFloat>& Floats() const { return floats; }
    bool Empty() const { return colors.empty() && floats.empty(); }
    void Clear();

private:
    std::vector<NamedColor> colors;
    std::vector<NamedFloat> floats;
};

} // namespace Engine
