#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

// OnTriggerEnter on every live component of the object. A hook may add components, deactivate objects or
// even destroy them, so the walk covers only the components there at the start and checks as it goes.
void NotifyObject(SceneObject& object, Collider& other) {
    const Ref<SceneObject> alive(object);
    const Ref<Collider> otherAlive(other);
    const auto& components = object.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && alive && otherAlive && i < components.size(); ++i) {
        Component& c = *components[i];
        if (Lifecycle::IsLive(c))
            Lifecycle::TriggerEnter(c, other);
    }
}

} // namespace

void PhysicsWorld::Step(float dt) {
    MoveBodies(dt);
    FindContacts();
    ReportBegun();
}

void PhysicsWorld::MoveBodies(float dt) {
    motions.clear();
    for (RigidBody* body : bodies) {
        const glm::vec3 start = body->Position();
        body->Advance(dt);
        motions.push_back({body, body->Position() - start});
    }
}

void PhysicsWorld::FindContacts() {
    entries.clear();
    for (Collider* c : colliders) {
        const int body = BodyIndexOf(*c);
        const glm::vec3 travel = body >= 0 ? motions[static_cast<size_t>(body)].travel : glm::vec3(0.0f);
        const ColliderShape shape = c->WorldShape();
        Bounds swept = shape.WorldBounds();
        if (travel != glm::vec3(0.0f)) {
            const Bounds before{swept.center - travel, swept.extents};
            swept.Encapsulate(before.Min());
            swept.Encapsulate(before.Max());
        }
        entries.push_back({c, shape, swept, travel, body, c->IsTrigger()});
    }

    nextContacts.clear();
    began.clear();
    // A contact needs a body, so only pairs with a body on the first side are tried; a pair of two
    // bodies is tried once, from the earlier one.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& mover = entries[i];
        if (mover.body < 0)
            continue;
        for (size_t j = 0; j < entries.size(); ++j) {
            const Entry& other = entries[j];
            if (other.body >= 0 && j <= i)
                continue;
            // A contact needs a trigger, and a body's colliders never meet each other.
            if ((!mover.trigger && !other.trigger) || mover.body == other.body ||
                !mover.sweptBounds.Intersects(other.sweptBounds))
                continue;
            // Relative to the other, the mover moved by the difference of the two moves.
            if (!ShapesOverlap(mover.shape, mover.travel - other.travel, other.shape))
                continue;
            const Entry& a = i < j ? mover : other;
            const Entry& b = i < j ? other : mover;
            const ColliderKey ka = KeyOf(*a.collider);
            const ColliderKey kb = KeyOf(*b.collider);
            const PairKey key{std::min(ka, kb), std::max(ka, kb)};
            nextContacts.push_back(key);
            if (!HasContact(key))
                began.push_back({a.collider, b.collider, key});
        }
    }
    std::sort(nextContacts.begin(), nextContacts.end());
    contacts.swap(nextContacts);
}

void PhysicsWorld::ReportBegun() {
    // Reports may deactivate colliders (which drops their contacts) or activate new ones (which wait for
    // the next step); each contact is checked as its turn comes. Once begun, a contact reaches both sides
    // as long as both colliders still exist.
    for (size_t i = 0; i < began.size(); ++i) {
        const Began contact = began[i];
        if (!HasContact(contact.key))
            continue;
        const Ref<Collider> a(contact.a);
        const Ref<Collider> b(contact.b);
        Notify(*contact.a, *contact.b);
        if (a && b)
            Notify(*contact.b, *contact.a);
    }
    began.clear();
}

void PhysicsWorld::Notify(Collider& self, Collider& other) {
    const Ref<Collider> alive(self);
    const Ref<Collider> otherAlive(other);
    NotifyObject(self.GetSceneObject(), other);
    if (!alive || !otherAlive)
        return;
    RigidBody* body = AttachedBodyOf(self);
    if (body != nullptr && &body->GetSceneObject() != &self.GetSceneObject())
        NotifyObject(body->GetSceneObject(), other);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                           QueryTriggerInteraction triggers) const {
    hit = RaycastHit{};
    const glm::vec3 direction = Math::Normalize(ray.direction);
    if (direction == glm::vec3(0.0f) || !(maxDistance >= 0.0f))
        return false;
    float best = maxDistance;
    for (Collider* c : colliders) {
        if (!layerMask.Contains(c->GetSceneObject().Layer()))
            continue;
        if (triggers == QueryTriggerInteraction::Ignore && c->IsTrigger())
            continue;
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        if (!c->WorldShape().Raycast(ray.origin, direction, best, distance, normal))
            continue;
        if (hit.collider != nullptr && distance >= best)
            continue;
        best = distance;
        hit.collider = c;
        hit.distance = distance;
        hit.normal = normal;
        hit.point = ray.origin + direction * distance;
    }
    return hit.collider != nullptr;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) const {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

RigidBody* PhysicsWorld::AttachedBodyOf(const Collider& collider) const {
    const int index = BodyIndexOf(collider);
    return index >= 0 ? bodies[static_cast<size_t>(index)] : nullptr;
}

int PhysicsWorld::BodyIndexOf(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
        const SceneObject* object = &t->GetSceneObject();
        for (size_t i = 0; i < bodies.size(); ++i)
            if (&bodies[i]->GetSceneObject() == object)
                return static_cast<int>(i);
    }
    return -1;
}

bool PhysicsWorld::HasContact(const PairKey& key) const {
    return std::binary_search(contacts.begin(), contacts.end(), key);
}

PhysicsWorld::ColliderKey PhysicsWorld::KeyOf(const Collider& collider) {
    return (static_cast<ColliderKey>(collider.SlotGeneration()) << 32) | collider.SlotIndex();
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.registered)
        return;
    collider.registered = true;
    colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.registered)
        return;
    collider.registered = false;
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
    // Forget its contacts, so that it reports again when it comes back while still overlapping.
    const ColliderKey key = KeyOf(collider);
    std::erase_if(contacts, [key](const PairKey& p) { return p.first == key || p.second == key; });
}

void PhysicsWorld::Register(RigidBody& body) {
    if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end())
        bodies.push_back(&body);
}

void PhysicsWorld::Unregister(RigidBody& body) {
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
}

} // namespace Engine
