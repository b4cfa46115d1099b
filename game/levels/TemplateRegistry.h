#pragma once

#include "engine/scene/Template.h"

#include <map>
#include <string>
#include <string_view>

namespace Velora::Tidewatch {

/// Templates by name, filled by the content layer so that data files can name the templates they use.
class TemplateRegistry {
public:
    /// Registers the template under its name, replacing one registered before under the same name.
    void Add(Engine::Template entry);
    /// The template registered under the name, or null.
    const Engine::Template* Find(std::string_view name) const;

private:
    std::map<std::string, Engine::Template, std::less<>> templates;
};

} // namespace Velora::Tidewatch
