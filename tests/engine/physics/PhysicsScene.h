/*
 * Shared base for the physics tests: it builds objects with colliders and bodies in the active
 * scene of a headless runtime and advances that runtime by whole physics steps. Tests arrange the
 * scene through the helpers, call Step when queued work has to take effect, and then read the
 * results from the returned references or from Physics.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace PhysicsTest {

// Records the names of the objects whose colliders it is told about.
class TriggerLog : public Engine::Component {
public:
    // Holds one entry per call in the order received, so a repeated enter shows up as a duplicate
    // name.
    std::vector<std::string> others;

protected:
    void OnTriggerEnter(Engine::Collider& other) override { others.push_back(other.GetSceneObject().Name()); }
};

// A headless runtime with one open, empty scene.
class PhysicsScene : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    // The position is applied after creation, through the object's transform.
    Engine::SceneObject& Create(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        Engine::SceneObject& o = runtime.Scenes().ActiveScene().CreateObject(name);
        o.GetTransform().SetPosition(position);
        return o;
    }
    // The collider is attached first and configured afterwards, so its radius and trigger flag
    // change on a component the object already has.
    Engine::SphereCollider& AddSphere(Engine::SceneObject& o, float radius, bool trigger = false) {
        auto& c = o.AddComponent<Engine::SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    Engine::BoxCollider& AddBox(Engine::SceneObject& o, const glm::vec3& size, bool trigger = false) {
        auto& c = o.AddComponent<Engine::BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return c;
    }
    Engine::RigidBody& AddBody(Engine::SceneObject& o, bool kinematic) {
        auto& b = o.AddComponent<Engine::RigidBody>();
        b.SetIsKinematic(kinematic);
        return b;
    }
    /// One frame that runs exactly one physics step.
    void Step() { runtime.Tick(Engine::Time::FixedDeltaTime()); }
    Engine::PhysicsWorld& Physics() { return runtime.Physics(); }
};

} // namespace PhysicsTest
