#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <string>

namespace Velora::PoolTesting {

/// Tells instances of different templates apart.
class Marker : public Engine::Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};

/// A template whose instances carry a Marker with the id.
inline Engine::Template MarkedTemplate(std::string name, int id = 0) {
    return Engine::Template{std::move(name),
                            [id](Engine::SceneObject& root) { root.AddComponent<Marker>(id); }};
}

} // namespace Velora::PoolTesting
