#pragma once

#include "engine/render/PolylineRenderer.h"

#include <span>
#include <vector>

namespace Engine {

/// A polyline through a list of points (a route drawn on the water), optionally closed into a loop and
/// optionally dashed.
class LineRenderer : public PolylineRenderer {
public:
    /// A line without points.
    LineRenderer() : PolylineRenderer("LineRenderer") {}

    /// Grows (new points at the origin) or shrinks the point list.
    void SetPositionCount(size_t count) { positions.resize(count, glm::vec3(0.0f)); }
    /// Replaces the whole list: the count becomes the number of values.
    void SetPositions(std::span<const glm::vec3> values) { positions.assign(values.begin(), values.end()); }

    /// Points are in world space (true, the default) or in the object's local space.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }
    /// Joins the last point back to the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// Drawn as dashes of DashLength() separated by gaps of GapLength() (world units along the line).
    bool Dashed() const { return dashed; }
    void SetDashed(bool value) { dashed = value; }
    float DashLength() const { return dashLength; }
    float GapLength() const { return gapLength; }
    void SetDashPattern(float dash, float gap) {
        dashLength = dash;
        gapLength = gap;
    }

private:
    bool useWorldSpace = true;
    bool loop = false;
    bool dashed = false;
    float dashLength = 0.5f;
    float gapLength = 0.5f;
};

} // namespace Engine
