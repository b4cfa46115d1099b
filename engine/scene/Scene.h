#pragma once

#include "engine/math/MathUtils.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
struct Template;

/// One loaded scene: a name, its place in the build order, and the objects that belong to it.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    /// Place in the build order; -1 for the scene of objects kept across loads.
    int BuildIndex() const { return buildIndex; }

    /// A new, empty, active object (under parent when given, keeping the parent's scene).
    SceneObject& CreateObject(std::string objectName, Transform* parent = nullptr);
    /// An instance of the template at a world position and rotation. Its OnCreated and OnEnable hooks
    /// run before this returns when the instance is active.
    SceneObject& Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation);
    SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
    /// Root objects of this scene, in creation order.
    std::vector<SceneObject*> RootObjects() const;
    /// First object (active or not) with this name, searched through the whole scene.
    SceneObject* Find(std::string_view objectName) const;

private:
    SceneObject& Build(const Template& source, Transform* parent, const glm::vec3* position,
                       const glm::quat* rotation);

    std::string name;
    int buildIndex;
};

/// Instantiates into the active scene.
SceneObject& Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation);
SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);

} // namespace Engine
