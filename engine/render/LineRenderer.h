#pragma once

#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

/// A polyline through a list of points (a route drawn on the water), optionally closed into a loop and
/// optionally dashed.
class LineRenderer : public Renderer {
public:
    size_t PositionCount() const { return positions.size(); }
    /// Grows (new points at the origin) or shrinks the point list.
    void SetPositionCount(size_t count) { positions.resize(count, glm::vec3(0.0f)); }
    const std::vector<glm::vec3>& Positions() const { return positions; }
    /// The point at an index (zero, with an error logged, when out of range).
    glm::vec3 GetPosition(size_t index) const;
    /// Replaces the point at an index; an index out of range is logged and ignored.
    void SetPosition(size_t index, const glm::vec3& position);
    /// Replaces the whole list: the count becomes the number of values.
    void SetPositions(std::span<const glm::vec3> values) { positions.assign(values.begin(), values.end()); }

    /// Points are in world space (true, the default) or in the object's local space.
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }
    /// Joins the last point back to the first.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    const Color& StartColor() const { return startColor; }
    const Color& EndColor() const { return endColor; }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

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
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    bool dashed = false;
    float dashLength = 0.5f;
    float gapLength = 0.5f;
};

} // namespace Engine
