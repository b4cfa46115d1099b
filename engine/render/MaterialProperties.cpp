/*
 * Stores and finds named colours and floats in two separate lists, so one name can have a value in
 * both. Setting searches first and overwrites a match in place, which keeps names unique within a
 * list and leaves their order unchanged.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>

namespace Engine {

namespace {
// Linear search by exact, case-sensitive name; gives end() when nothing matches. List deduces as
// const for the const finders.
template <class List> auto FindIn(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}
} // namespace

void MaterialProperties::SetColor(std::string_view name, const Color& value) {
    if (auto it = FindIn(colors, name); it != colors.end())
        it->value = value;
    else
        colors.push_back({std::string(name), value});
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    if (auto it = FindIn(floats, name); it != floats.end())
        it->value = value;
    else
        floats.push_back({std::string(name), value});
}

std::optional<Color> MaterialProperties::FindColor(std::string_view name) const {
    if (auto it = FindIn(colors, name); it != colors.end())
        return it->value;
    return std::nullopt;
}

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    if (auto it = FindIn(floats, name); it != floats.end())
        return it->value;
    return std::nullopt;
}

void MaterialProperties::Clear() {
    colors.clear();
    floats.clear();
}

} // namespace Engine
