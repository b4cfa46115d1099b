/*
 * Answers geometry queries in two ways: spheres and capsules are a segment grown by a radius,
 * while boxes are mostly solved in their own axes, where their faces line up with the coordinates.
 * The factories leave fields their kind does not need at the defaults, so a sphere's half axis
 * stays zero and it shares the capsule code as a segment without length. Raycast turns away
 * origins inside the shape first, because its helpers solve only for entry from outside.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace Engine {

namespace {

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A sphere's core has equal ends; returning here avoids dividing zero by zero.
    if (len2 <= 0.0f)
        return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Smallest t >= 0 at which the ray enters the sphere, for an origin outside it.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t) {
    const glm::vec3 m = o - c;
    // The quadratic omits the squared length of d, so d must be a unit vector, as PhysicsWorld
    // passes it. From z = -5 along +z to a unit sphere at the origin: b = -5, cc = 24, disc = 1, t
    // = 4.
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f)
        return false;
    const float disc = b * b - cc;
    if (disc < 0.0f)
        return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

// Side entry of the ray into the cylinder of radius r around segment a-b, for an origin outside it.
bool RayCylinderSide(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r,
                     float& t) {
    const glm::vec3 ab = b - a;
    const float len = glm::length(ab);
    if (len <= 0.0f)
        return false;
    const glm::vec3 u = ab / len;
    const glm::vec3 m = o - a;
    // Removing the parts along the axis leaves a ray against a circle. dp is usually shorter than
    // one, so qa has to stay in the quadratic.
    const glm::vec3 dp = d - u * glm::dot(d, u);
    const glm::vec3 mp = m - u * glm::dot(m, u);
    const float qa = glm::dot(dp, dp);
    // A ray parallel to the axis can enter only through a cap.
    if (qa <= 1e-12f)
        return false;
    const float qb = glm::dot(mp, dp);
    const float qc = glm::dot(mp, mp) - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc < 0.0f)
        return false;
    const float hit = (-qb - std::sqrt(disc)) / qa;
    // An origin beyond an end may already be within the endless cylinder; the cap spheres cover
    // that ray.
    if (hit < 0.0f)
        return false;
    const float s = glm::dot(m + d * hit, u);
    if (s < 0.0f || s > len)
        return false;
    t = hit;
    return true;
}

} // namespace

ColliderShape ColliderShape::Sphere(const glm::vec3& c, float r) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

ColliderShape ColliderShape::Capsule(const glm::vec3& endA, const glm::vec3& endB, float r) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.center = (endA + endB) * 0.5f;
    s.halfAxis = (endB - endA) * 0.5f;
    s.radius = r;
    return s;
}

ColliderShape ColliderShape::Box(const glm::vec3& c, const glm::mat3& boxAxes, const glm::vec3& half) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = c;
    s.axes = boxAxes;
    s.halfExtents = half;
    return s;
}

glm::vec3 ColliderShape::CoreSupport(const glm::vec3& direction) const {
    if (kind != Kind::Box)
        return glm::dot(halfAxis, direction) >= 0.0f ? center + halfAxis : center - halfAxis;
    glm::vec3 p = center;
    for (int i = 0; i < 3; ++i)
        p += axes[i] * (glm::dot(axes[i], direction) >= 0.0f ? halfExtents[i] : -halfExtents[i]);
    return p;
}

Bounds ColliderShape::WorldBounds() const {
    if (kind != Kind::Box)
        return {center, glm::abs(halfAxis) + glm::vec3(radius)};
    glm::vec3 extents(0.0f);
    // Each turned axis adds its reach along the world axes. A box with half sizes of 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x and z.
    for (int i = 0; i < 3; ++i)
        extents += glm::abs(axes[i]) * halfExtents[i];
    return {center, extents};
}

glm::vec3 ColliderShape::ClosestPoint(const glm::vec3& point) const {
    if (kind == Kind::Box) {
        // The axes are orthonormal, so the transpose is the inverse and takes the point into box
        // space.
        const glm::vec3 local = glm::transpose(axes) * (point - center);
        return center + axes * glm::clamp(local, -halfExtents, halfExtents);
    }
    const glm::vec3 core = ClosestOnSegment(center - halfAxis, center + halfAxis, point);
    const glm::vec3 away = point - core;
    const float dist = glm::length(away);
    // The first case also catches a point on the core, where dist is 0 and the division would
    // fail.
    return dist <= radius ? point : core + away * (radius / dist);
}

bool ColliderShape::ContainsStrictly(const glm::vec3& point) const {
    if (kind == Kind::Box) {
        const glm::vec3 local = glm::abs(glm::transpose(axes) * (point - center));
        return local.x < halfExtents.x && local.y < halfExtents.y && local.z < halfExtents.z;
    }
    const glm::vec3 away = point - ClosestOnSegment(center - halfAxis, center + halfAxis, point);
    return glm::dot(away, away) < radius * radius;
}

bool ColliderShape::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            float& distance, glm::vec3& normal) const {
    if (glm::dot(direction, direction) <= 0.0f || !(maxDistance >= 0.0f) || ContainsStrictly(origin))
        return false;
    if (kind == Kind::Box) {
        const glm::mat3 toLocal = glm::transpose(axes);
        const glm::vec3 o = toLocal * (origin - center);
        const glm::vec3 d = toLocal * direction;
        float enter = -std::numeric_limits<float>::infinity();
        float exit = std::numeric_limits<float>::infinity();
        int enterAxis = -1;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces, the ray misses if it starts outside them; otherwise
            // they set no limit and dividing by d is avoided.
            if (std::abs(d[i]) < 1e-12f) {
                if (std::abs(o[i]) > halfExtents[i])
                    return false;
                continue;
            }
            float t0 = (-halfExtents[i] - o[i]) / d[i];
            float t1 = (halfExtents[i] - o[i]) / d[i];
            if (t0 > t1)
                std::swap(t0, t1);
            // The ray is inside only after passing into the slab of every axis, so the latest
            // entry is the hit and its axis tells which face was struck.
            if (t0 > enter) {
                enter = t0;
                enterAxis = i;
            }
            exit = std::min(exit, t1);
        }
        if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance)
            return false;
        glm::vec3 localNormal(0.0f);
        // The struck face looks back against the ray: travel toward +x enters through the -x face.
        localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
        distance = enter;
        normal = axes * localNormal;
        return true;
    }
    const glm::vec3 a = center - halfAxis;
    const glm::vec3 b = center + halfAxis;
    bool found = false;
    float best = maxDistance;
    float t = 0.0f;
    // Starting best at maxDistance lets one comparison enforce both the range and the nearest hit.
    // The helpers write the shared t before this runs, and it is read only after a hit.
    const auto consider = [&](bool hit) {
        if (hit && t <= best) {
            best = t;
            found = true;
        }
    };
    consider(RaySphere(origin, direction, a, radius, t));
    if (kind == Kind::Capsule) {
        consider(RaySphere(origin, direction, b, radius, t));
        consider(RayCylinderSide(origin, direction, a, b, radius, t));
    }
    if (!found)
        return false;
    distance = best;
    const glm::vec3 p = origin + direction * best;
    const glm::vec3 away = p - ClosestOnSegment(a, b, p);
    const float len = glm::length(away);
    // A hit on the core itself, possible with a zero radius, has no outward direction, so the
    // normal faces back along the ray.
    normal = len > 0.0f ? away / len : -direction;
    return true;
}

} // namespace Engine
