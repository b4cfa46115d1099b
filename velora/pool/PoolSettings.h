#pragma once

#include "velora/pool/Pool.h"

namespace Velora {

/// The description a pool is built from, copied by value.
struct PoolSettings {
    /// The defaults of Reset.
    PoolSettings() = default;
    /// A single-type pool; the template list stays empty.
    PoolSettings(std::string name, Engine::Template singlePoolTemplate, int size, bool willGrow,
                 Engine::Ref<Engine::SceneObject> objectsContainer = nullptr);
    /// A single-type pool named after its template.
    PoolSettings(Engine::Template singlePoolTemplate, int size, bool willGrow,
                 Engine::Ref<Engine::SceneObject> objectsContainer = nullptr);
    /// A multi-type pool over the templates, without a single template.
    PoolSettings(std::string name, std::vector<Pool::MultiPoolTemplate> multiPoolTemplates, int size,
                 bool willGrow, Engine::Ref<Engine::SceneObject> objectsContainer = nullptr);
    /// A copy of an existing pool's description.
    explicit PoolSettings(const Pool& origin);

    PoolSettings& SetName(std::string value);
    PoolSettings& SetType(Pool::PoolType value);
    PoolSettings& SetSingleTemplate(Engine::Template value);
    PoolSettings& SetMultiTemplatesList(std::vector<Pool::MultiPoolTemplate> value);
    PoolSettings& SetSize(int value);
    PoolSettings& SetAutoSizeIncrement(bool value);
    PoolSettings& SetObjectsContainer(Engine::Ref<Engine::SceneObject> value);
    /// Back to: no name, single type, no template, empty template list, size 10, growth on, no container.
    PoolSettings& Reset();
    /// Rebalances the weights of the template list (Pool::RebalanceWeights).
    PoolSettings& RecalculateWeights();

    /// The pool's name and its key in the manager.
    std::string name;
    Pool::PoolType type = Pool::PoolType::Single;
    Engine::Template singlePoolTemplate;
    std::vector<Pool::MultiPoolTemplate> multiPoolTemplatesList;
    /// Instances made of each template when the pool initialises.
    int size = 10;
    /// Whether an exhausted pool makes one more instance.
    bool autoSizeIncrement = true;
    /// The node the instances are made under; none means the top level of the scene.
    Engine::Ref<Engine::SceneObject> objectsContainer;
};

} // namespace Velora
