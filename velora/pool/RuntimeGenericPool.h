#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "velora/pool/TypeName.h"

#include <vector>

namespace Velora {

/// A stand-alone typed pool, not registered with the pool manager: it makes its instances itself and
/// grows without limit.
template <class T> class RuntimeGenericPool {
public:
    /// Makes maxCount inactive instances at once.
    RuntimeGenericPool(Engine::Template poolTemplate, int maxCount, Engine::Ref<Engine::SceneObject> parent)
        : poolTemplate(std::move(poolTemplate)), parent(parent) {
        for (int i = 0; i < maxCount; ++i)
            if (InstantiateComponent(this->poolTemplate, parent, true) == nullptr)
                break;
    }

    /// The first component whose object's own active flag is clear, activated; else a new active instance's.
    T* GetComponent() {
        for (const Engine::Ref<T>& entry : pooledComponents) {
            T* component = entry.Get();
            if (component == nullptr || component->GetSceneObject().IsDestroyQueued() ||
                component->GetSceneObject().ActiveSelf())
                continue;
            component->GetSceneObject().SetActive(true);
            return component;
        }
        return InstantiateComponent(poolTemplate, parent, false);
    }

    /// Makes an instance under parent, deactivated when reset is set, and keeps its component. Null, and no
    /// instance, when the template is unset or lacks the component.
    T* InstantiateComponent(const Engine::Template& source, Engine::Ref<Engine::SceneObject> under,
                            bool reset) {
        if (!source.IsSet())
            return nullptr;
        Engine::SceneObject* node = under.Get();
        Engine::SceneObject& object =
            Engine::Instantiate(source, node != nullptr ? &node->GetTransform() : nullptr);
        T* component = object.GetComponent<T>();
        if (component == nullptr) {
            Engine::Log::Error("There's no attached component of type: " + TypeName<T>() +
                               " on prefab at pool called: " + source.name);
            Engine::Destroy(object);
            return nullptr;
        }
        if (reset)
            object.SetActive(false);
        pooledComponents.emplace_back(component);
        return component;
    }

private:
    std::vector<Engine::Ref<T>> pooledComponents;
    Engine::Template poolTemplate;
    Engine::Ref<Engine::SceneObject> parent;
};

} // namespace Velora
