/*
 * Keeps the parent-child tree and converts placement between local and world space. Local
 * position, rotation and scale are what is stored; world values are worked out on each call by
 * going up the parent pointers, so moving a parent moves its subtree with nothing to update. World
 * setters convert into the parent's space first and then store the local value. Tree edits keep
 * the parent pointer and the parent's child list in step.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Setting the current parent again changes nothing, not even the sibling order.
    if (newParent == parent || newParent == this)
        return;
    // Moving under a descendant would close a loop, and upward walks such as Root would never end.
    if (newParent != nullptr && newParent->IsChildOf(*this))
        return;
    // Objects of a tree being destroyed count as gone: one taken out of such a tree comes back to life,
    // one moved into it goes quiet with it.
    const bool wasLive = owner->LiveInHierarchy();
    // World placement is derived through the old parent, so it has to be read before detaching.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    parent = newParent;
    // Detaching returns early for an object that had no parent, so the change is counted here as
    // well.
    NoteLayoutChange();
    if (parent != nullptr) {
        parent->children.push_back(this);
        parent->NoteLayoutChange();
        owner->AdoptScene(parent->GetSceneObject().GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Scale is divided per axis: a world scale of 6 under a parent scale of 2 stores 3. An
        // axis where the parent's scale is 0 cannot be divided, so it stores the world value
        // itself.
        const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z));
    }
    if (owner->LiveInHierarchy() != wasLive)
        owner->PropagateActivation(!wasLive);
}

void Transform::DetachFromParent() {
    if (parent == nullptr)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    NoteLayoutChange();
    parent->NoteLayoutChange();
    parent = nullptr;
}

void Transform::WatchForLayoutUpward() const {
    for (const Transform* t = this; t != nullptr; t = t->parent)
        t->WatchForLayout();
}

size_t Transform::SiblingIndex() const {
    if (parent == nullptr)
        return 0;
    const auto& s = parent->children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts siblings with this one taken out: in A, B, C, moving A to 1 gives B, A, C.
// Larger values are clamped to the end, which lets SetAsLastSibling pass the full count of 3 when
// 2 remain.
void Transform::SetSiblingIndex(size_t index) {
    if (parent == nullptr)
        return;
    auto& s = parent->children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
    NoteLayoutChange();
    parent->NoteLayoutChange();
}

void Transform::SetAsLastSibling() {
    if (parent != nullptr)
        SetSiblingIndex(parent->children.size());
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent)
        if (t == &other)
            return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent != nullptr)
        t = t->parent;
    return *t;
}

glm::vec3 Transform::Position() const {
    return parent == nullptr ? localPosition : parent->TransformPoint(localPosition);
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent == nullptr ? p : parent->InverseTransformPoint(p));
}

glm::quat Transform::Rotation() const {
    return parent == nullptr ? localRotation : glm::normalize(parent->Rotation() * localRotation);
}

// World rotation is parent times local, so the local one is the parent's inverse times the world
// one.
void Transform::SetRotation(const glm::quat& r) {
    Assign(localRotation,
           parent == nullptr ? glm::normalize(r) : glm::normalize(glm::inverse(parent->Rotation()) * r));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::LossyScale() const {
    return parent == nullptr ? localScale : parent->LossyScale() * localScale;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - Position();
    // Without a usable direction the current rotation is kept.
    if (Math::Normalize(dir) == glm::vec3(0.0f))
        return;
    SetRotation(Math::LookRotation(dir, worldUp));
}

// A point is scaled first, then rotated, then moved: with scale 2, no rotation and position (1, 0,
// 0), the point (3, 0, 0) becomes (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent == nullptr ? LocalMatrix() : parent->LocalToWorldMatrix() * LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

} // namespace Engine
