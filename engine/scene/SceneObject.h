#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Scene;

/// An object of a scene: name, tag, layer, its own active flag, a Transform and the components it owns.
class SceneObject final : public Object {
public:
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// Physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and all its parents.
    bool ActiveInHierarchy() const;
    /// Runs OnEnable / OnDisable at once on every component whose live state changes, children included.
    void SetActive(bool value);

    /// Adds a component; on a live object its OnCreated and OnEnable run before this returns.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    /// First component convertible to T (interfaces included), or null.
    template <class T> T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    /// Depth first through this object and its children; inactive children only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform.Children())
            if (T* t = child->GetSceneObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform; t != nullptr; t = t->Parent())
            if (T* c = t->GetSceneObject().GetComponent<T>())
                return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// False while a template is still building the object: hooks wait until it is complete.
    bool IsAwake() const { return awake; }
    /// True once Destroy was called on it or on a parent it still hangs under; it still answers queries
    /// until the frame ends. An object a hook moves out of a tree being destroyed stays alive.
    bool IsDestroyQueued() const;

private:
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void AdoptScene(Scene& newScene);
    void OnHierarchyActivationMaybeChanged(bool wasActive);
    // Active in the hierarchy and not on its way out.
    bool LiveInHierarchy() const { return ActiveInHierarchy() && !IsDestroyQueued(); }
    void PropagateActivation(bool active);
    void Awaken();
    void MarkDestroyQueued();
    void RemoveComponent(Component& component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (Transform* child : transform.Children())
            child->GetSceneObject().CollectInChildren(out, includeInactive);
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool awake = true;
    bool destroyQueued = false;
    Scene* scene;
    size_t storeIndex = 0;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace Engine
