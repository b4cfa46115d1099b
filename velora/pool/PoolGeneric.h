#pragma once

#include "engine/runtime/Log.h"
#include "engine/scene/Ref.h"
#include "velora/pool/Pool.h"
#include "velora/pool/TypeName.h"

#include <functional>
#include <vector>

namespace Velora {

/// A pool that also keeps each instance's component of type T, entry for entry with the instances, so
/// callers get the component directly.
template <class T> class PoolGeneric : public Pool {
public:
    /// A callback taking one component.
    using TCallback = std::function<void(T&)>;

    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) {}

    /// The component of a free instance (own active flag clear), or null.
    T* GetPooledComponent(bool activateObject = true) {
        return GetPooledComponent(true, activateObject, false, glm::vec3(0.0f));
    }
    T* GetPooledComponent(const glm::vec3& position, bool activateObject = true) {
        return GetPooledComponent(true, activateObject, true, position);
    }
    T* GetPooledComponent(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                          const glm::vec3& position) {
        PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
        if (setPosition)
            settings.SetPosition(position);
        return GetPooledComponent(settings);
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) {
        return Type() == PoolType::Single ? GetPooledComponentSingleType(settings)
                                          : GetPooledComponentMultiType(settings, -1);
    }
    T* GetPooledComponentSingleType(const PooledObjectSettings& settings) {
        const std::optional<size_t> index = HandOutSingle(settings);
        return index && *index < pooledComponents.size() ? pooledComponents[*index].Get() : nullptr;
    }
    /// poolIndex -1 draws the template with a number from 1 to 100, the weights being percentages.
    T* GetPooledComponentMultiType(const PooledObjectSettings& settings, int poolIndex) {
        if (poolIndex < -1)
            return nullptr;
        const auto slot = HandOutMulti(settings, poolIndex, 101);
        if (!slot || slot->first >= multiPooledComponents.size() ||
            slot->second >= multiPooledComponents[slot->first].size())
            return nullptr;
        return multiPooledComponents[slot->first][slot->second].Get();
    }

    /// Activates amount free instances, making more when needed (whatever the growth flag), and gives
    /// their components in that order; an entry is null where an instance lacks the component.
    /// Placement and activation choices are not applied.
    std::vector<T*> GetPooledComponents(int amount, bool activateObject = true) {
        return GetPooledComponents(amount, true, activateObject, false, glm::vec3(0.0f));
    }
    std::vector<T*> GetPooledComponents(int amount, bool checkTypeActiveSelf, bool activateObject,
                                        bool setPosition, const glm::vec3& position) {
        PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
        if (setPosition)
            settings.SetPosition(position);
        return GetPooledComponentsSingleType(amount, settings);
    }
    std::vector<T*> GetPooledComponentsSingleType(int amount, const PooledObjectSettings& /*settings*/) {
        Initialize();
        std::vector<T*> collected;
        const size_t wanted = amount > 0 ? static_cast<size_t>(amount) : 0;
        for (size_t i = 0; i < pooledObjects.size() && collected.size() < wanted; ++i) {
            Engine::SceneObject* object = Alive(pooledObjects[i]);
            if (object == nullptr || object->ActiveSelf())
                continue;
            object->SetActive(true);
            collected.push_back(i < pooledComponents.size() ? pooledComponents[i].Get() : nullptr);
        }
        while (collected.size() < wanted) {
            Engine::SceneObject* added = AddSingleObject(" e");
            if (added == nullptr)
                break;
            added->SetActive(true);
            collected.push_back(pooledComponents.back().Get());
        }
        return collected;
    }

    /// Calls back with every component of the single-type list, in order.
    void ForEach(const TCallback& callback) const {
        for (const Engine::Ref<T>& component : pooledComponents)
            if (T* t = component.Get())
                callback(*t);
    }

protected:
    void InitGenericSingleObject(Engine::SceneObject& object) override {
        T* component = object.GetComponent<T>();
        if (component == nullptr)
            Engine::Log::Error("There's no attached component of type: " + TypeName<T>() +
                               " on prefab at pool called: " + Name());
        // A null entry keeps the component list aligned with the instances.
        pooledComponents.emplace_back(component);
    }
    void InitGenericMultiObject(int poolIndex, Engine::SceneObject& object) override {
        const size_t index = static_cast<size_t>(poolIndex);
        if (multiPooledComponents.size() <= index)
            multiPooledComponents.resize(index + 1);
        multiPooledComponents[index].emplace_back(object.GetComponent<T>());
    }
    void OnPoolCleared() override {
        for (auto& list : multiPooledComponents)
            list.clear();
        multiPooledComponents.clear();
        pooledComponents.clear();
    }
    void OnSingleObjectReplaced(size_t index, Engine::SceneObject& object) override {
        Engine::Log::Warning("Destroyed pool object located: " + SinglePoolTemplate().name);
        if (pooledComponents.size() <= index)
            pooledComponents.resize(index + 1);
        pooledComponents[index] = object.GetComponent<T>();
    }
    void OnSingleObjectRemoved(size_t index) override {
        if (index < pooledComponents.size())
            pooledComponents.erase(pooledComponents.begin() + static_cast<std::ptrdiff_t>(index));
    }

private:
    std::vector<Engine::Ref<T>> pooledComponents;
    std::vector<std::vector<Engine::Ref<T>>> multiPooledComponents;
};

} // namespace Velora
