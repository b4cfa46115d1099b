/*
 * Creates objects and template instances in a scene, while the Runtime stores them and answers
 * searches. Build keeps a new tree dormant through its awake flag, places it, runs the template's
 * builder, and only then wakes the tree and runs its hooks. The free functions forward to the
 * active scene, but a given parent's scene takes precedence.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Assert.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

SceneObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    Scene& target = parent != nullptr ? parent->GetSceneObject().GetScene() : *this;
    SceneObject& object = Runtime::Get().AddObject(std::move(objectName), target);
    if (parent != nullptr) {
        // An object created under a dormant parent stays dormant too, so components a builder adds
        // to it run no hooks before the whole tree is awakened.
        object.awake = parent->GetSceneObject().IsAwake();
        object.GetTransform().SetParent(parent, false);
    }
    return object;
}

SceneObject& Scene::Instantiate(const Template& source, const glm::vec3& position,
                                const glm::quat& rotation) {
    return Build(source, nullptr, &position, &rotation);
}

SceneObject& Scene::Instantiate(const Template& source, Transform* parent) {
    return Build(source, parent, nullptr, nullptr);
}

SceneObject& Scene::Build(const Template& source, Transform* parent, const glm::vec3* position,
                          const glm::quat* rotation) {
    TW_ASSERT(source.IsSet(), "instantiating a template without a builder");
    Scene& target = parent != nullptr ? parent->GetSceneObject().GetScene() : *this;
    SceneObject& root = Runtime::Get().AddObject(source.name, target);
    // Hold the hooks back until the whole tree is built, as an authored object arrives complete.
    root.awake = false;
    if (parent != nullptr)
        root.GetTransform().SetParent(parent, false);
    // Position and rotation are passed both or neither. They are applied before the builder runs,
    // so it sees the root's final placement.
    if (position != nullptr)
        root.GetTransform().SetPositionAndRotation(*position, *rotation);
    source.build(root);
    // A template instantiated under a dormant parent is part of a larger build; the outer Build
    // wakes it with the rest.
    const bool outermost = parent == nullptr || parent->GetSceneObject().IsAwake();
    if (outermost) {
        // The whole tree must be marked awake first, since PropagateActivation stops at a dormant
        // object. An inactive root is awake but runs no hooks until it is activated.
        root.Awaken();
        if (root.ActiveInHierarchy())
            root.PropagateActivation(true);
    }
    return root;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    return Runtime::Get().RootObjectsOf(*this);
}

SceneObject* Scene::Find(std::string_view objectName) const {
    return Runtime::Get().FindIn(*this, objectName);
}

SceneObject& Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation) {
    return Runtime::Get().Scenes().ActiveScene().Instantiate(source, position, rotation);
}

SceneObject& Instantiate(const Template& source, Transform* parent) {
    return Runtime::Get().Scenes().ActiveScene().Instantiate(source, parent);
}

} // namespace Engine
