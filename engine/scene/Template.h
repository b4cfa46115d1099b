#pragma once

#include <functional>
#include <string>

namespace Engine {

class SceneObject;

/// An authored object from which instances are made: a name and a builder that fills a fresh root object
/// with its children, components and authored field values. Hooks run once the whole tree is built.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    bool IsSet() const { return static_cast<bool>(build); }
};

} // namespace Engine
