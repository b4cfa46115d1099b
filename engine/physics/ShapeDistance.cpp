#include "engine/physics/ShapeDistance.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

// Distance between convex cores by the GJK algorithm: it walks a simplex of points of the Minkowski
// difference a - b toward the origin. The cores are polytopes (points, segments, boxes and their sums with
// the move), so it ends exactly in a few iterations.
namespace Engine {

namespace {

struct Simplex {
    glm::vec3 p[4] = {glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f)};
    int count = 0;
};

float Dot(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a, b);
}

// Closest point to the origin on segment a-b; keeps the points that span it.
glm::vec3 ClosestOnSegment(Simplex& s) {
    const glm::vec3 a = s.p[0];
    const glm::vec3 b = s.p[1];
    const glm::vec3 ab = b - a;
    const float len2 = Dot(ab, ab);
    const float t = len2 > 0.0f ? -Dot(a, ab) / len2 : 0.0f;
    if (t <= 0.0f) {
        s.count = 1;
        return a;
    }
    if (t >= 1.0f) {
        s.p[0] = b;
        s.count = 1;
        return b;
    }
    return a + ab * t;
}

// Closest point to the origin on triangle a-b-c (Voronoi regions); keeps the points that span it.
glm::vec3 ClosestOnTriangle(Simplex& s) {
    const glm::vec3 a = s.p[0];
    const glm::vec3 b = s.p[1];
    const glm::vec3 c = s.p[2];
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const float d1 = -Dot(ab, a);
    const float d2 = -Dot(ac, a);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        s.count = 1;
        return a;
    }
    const float d3 = -Dot(ab, b);
    const float d4 = -Dot(ac, b);
    if (d3 >= 0.0f && d4 <= d3) {
        s.p[0] = b;
        s.count = 1;
        return b;
    }
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        s.count = 2;
        return a + ab * (d1 / (d1 - d3));
    }
    const float d5 = -Dot(ab, c);
    const float d6 = -Dot(ac, c);
    if (d6 >= 0.0f && d5 <= d6) {
        s.p[0] = c;
        s.count = 1;
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        s.p[1] = c;
        s.count = 2;
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        s.p[0] = b;
        s.p[1] = c;
        s.count = 2;
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float sum = va + vb + vc;
    if (!(sum > 0.0f)) {
        // Degenerate (collinear) triangle: the nearest of its edges.
        Simplex best;
        glm::vec3 bestPoint(0.0f);
        float bestDist = std::numeric_limits<float>::infinity();
        const glm::vec3 edges[3][2] = {{a, b}, {b, c}, {a, c}};
        for (const auto& e : edges) {
            Simplex edge;
            edge.p[0] = e[0];
            edge.p[1] = e[1];
            edge.count = 2;
            const glm::vec3 q = ClosestOnSegment(edge);
            if (Dot(q, q) < bestDist) {
                bestDist = Dot(q, q);
                bestPoint = q;
                best = edge;
            }
        }
        s = best;
        return bestPoint;
    }
    return a + ab * (vb / sum) + ac * (vc / sum);
}

// True when the origin and the point opposite lie on different sides of the plane through a, b, c. A flat
// tetrahedron counts every face as outside, so that its nearest face is searched.
bool OriginOutsideFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& opposite) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float signOrigin = -Dot(a, n);
    const float signOpposite = Dot(opposite - a, n);
    const float scale = glm::length(n) * glm::length(opposite - a);
    if (std::abs(signOpposite) <= 1e-6f * scale)
        return true;
    return signOrigin * signOpposite < 0.0f;
}

// Closest point to the origin on a tetrahedron; count 4 is kept when the origin lies inside.
glm::vec3 ClosestOnTetrahedron(Simplex& s) {
    const glm::vec3 a = s.p[0];
    const glm::vec3 b = s.p[1];
    const glm::vec3 c = s.p[2];
    const glm::vec3 d = s.p[3];
    const glm::vec3 faces[4][4] = {{a, b, c, d}, {a, c, d, b}, {a, d, b, c}, {b, d, c, a}};
    bool inside = true;
    float bestDist = std::numeric_limits<float>::infinity();
    glm::vec3 bestPoint(0.0f);
    Simplex best;
    for (const auto& f : faces) {
        if (!OriginOutsideFace(f[0], f[1], f[2], f[3]))
            continue;
        inside = false;
        Simplex face;
        face.p[0] = f[0];
        face.p[1] = f[1];
        face.p[2] = f[2];
        face.count = 3;
        const glm::vec3 q = ClosestOnTriangle(face);
        if (Dot(q, q) < bestDist) {
            bestDist = Dot(q, q);
            bestPoint = q;
            best = face;
        }
    }
    if (inside)
        return glm::vec3(0.0f);
    s = best;
    return bestPoint;
}

glm::vec3 ClosestOnSimplex(Simplex& s) {
    switch (s.count) {
    case 1:
        return s.p[0];
    case 2:
        return ClosestOnSegment(s);
    case 3:
        return ClosestOnTriangle(s);
    default:
        return ClosestOnTetrahedron(s);
    }
}

// A point of the Minkowski difference (a swept) - b farthest along direction.
glm::vec3 Support(const ColliderShape& a, const glm::vec3& travelA, const ColliderShape& b,
                  const glm::vec3& direction) {
    glm::vec3 p = a.CoreSupport(direction) - b.CoreSupport(-direction);
    if (Dot(travelA, direction) < 0.0f)
        p -= travelA;
    return p;
}

} // namespace

float CoreDistance(const ColliderShape& a, const glm::vec3& travelA, const ColliderShape& b) {
    constexpr int MAX_ITERATIONS = 64;
    const glm::vec3 size = glm::abs(a.center) + glm::abs(b.center) + glm::abs(a.halfAxis) +
                           glm::abs(b.halfAxis) + a.halfExtents + b.halfExtents + glm::abs(travelA);
    // Below this squared distance the cores count as touching; float rounding at this scale is no finer.
    const float touch2 = 1e-10f * (1.0f + Dot(size, size));

    Simplex s;
    glm::vec3 v = Support(a, travelA, b, glm::vec3(1.0f, 0.0f, 0.0f));
    s.p[0] = v;
    s.count = 1;
    for (int i = 0; i < MAX_ITERATIONS; ++i) {
        const float vv = Dot(v, v);
        if (vv <= touch2)
            return 0.0f;
        const glm::vec3 w = Support(a, travelA, b, -v);
        // No point of the difference lies much nearer along v: v is the closest point.
        if (vv - Dot(v, w) <= 1e-6f * vv)
            break;
        bool repeated = false;
        for (int k = 0; k < s.count; ++k)
            if (Dot(s.p[k] - w, s.p[k] - w) <= touch2)
                repeated = true;
        if (repeated)
            break;
        s.p[s.count++] = w;
        const glm::vec3 next = ClosestOnSimplex(s);
        if (s.count == 4)
            return 0.0f;
        if (Dot(next, next) >= vv)
            break;
        v = next;
    }
    return std::sqrt(Dot(v, v));
}

bool ShapesOverlap(const ColliderShape& a, const glm::vec3& travelA, const ColliderShape& b) {
    return CoreDistance(a, travelA, b) <= a.radius + b.radius;
}

} // namespace Engine
