#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Collider;
class RigidBody;

/// The physics of the live runtime: the live colliders and rigid bodies, raycasts against them, and the
/// fixed step that moves bodies and reports the trigger contacts that begin.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step of dt seconds: rigid bodies moved (pending moves, then velocity and forces), then
    /// OnTriggerEnter on both sides of every trigger contact that began in the step. A contact needs a
    /// trigger and a rigid body on at least one side; a body's colliders count all along the step's move.
    void Step(float dt);

    /// The nearest collider along the ray within maxDistance whose layer is in layerMask. Colliders the
    /// ray starts inside are not hit. True and hit filled when something was hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    /// The same from an origin along a direction (normalised here).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

    /// The nearest live rigid body on the collider's object or a parent, or null.
    RigidBody* AttachedBodyOf(const Collider& collider) const;
    /// Number of live colliders.
    size_t ColliderCount() const { return colliders.size(); }
    /// Number of trigger contacts going on since the last step.
    size_t ContactCount() const { return contacts.size(); }

private:
    friend class Collider;
    friend class RigidBody;

    // Identifies a collider across steps: its object slot and generation.
    using ColliderKey = uint64_t;
    struct PairKey {
        ColliderKey first;
        ColliderKey second;
        friend auto operator<=>(const PairKey&, const PairKey&) = default;
    };
    struct Entry {
        Collider* collider;
        ColliderShape shape;
        Bounds sweptBounds;
        glm::vec3 travel;
        int body;
        bool trigger;
    };
    struct BodyMotion {
        RigidBody* body;
        glm::vec3 travel;
    };
    struct Began {
        Collider* a;
        Collider* b;
        PairKey key;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    void MoveBodies(float dt);
    void FindContacts();
    void ReportBegun();
    // OnTriggerEnter(other) on self's object and, when it is elsewhere, on self's body's object.
    void Notify(Collider& self, Collider& other);
    int BodyIndexOf(const Collider& collider) const;
    bool HasContact(const PairKey& key) const;
    static ColliderKey KeyOf(const Collider& collider);

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    // Kept between steps, sorted.
    std::vector<PairKey> contacts;
    // Scratch of one step, reused so that a steady step allocates nothing.
    std::vector<BodyMotion> motions;
    std::vector<Entry> entries;
    std::vector<PairKey> nextContacts;
    std::vector<Began> began;
};

} // namespace Engine
