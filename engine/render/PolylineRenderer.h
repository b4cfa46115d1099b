#pragma once

#include "engine/math/MathUtils.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

/// Base of renderers drawn through a list of points, with a width and a colour running from the start of
/// the list to its end.
class PolylineRenderer : public Renderer {
public:
    size_t PositionCount() const { return positions.size(); }
    /// The points, first to last.
    const std::vector<glm::vec3>& Positions() const { return positions; }
    /// The point at an index (zero, with an error logged, when out of range).
    glm::vec3 GetPosition(size_t index) const;
    /// Replaces the point at an index; an index out of range is logged and ignored.
    void SetPosition(size_t index, const glm::vec3& position);

    /// Width at the start and at the end (a trail starts at its newest point).
    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    /// Colour at the start and at the end, as the widths.
    const Color& StartColor() const { return startColor; }
    const Color& EndColor() const { return endColor; }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

protected:
    /// logName starts the renderer's error lines ("LineRenderer").
    explicit PolylineRenderer(const char* logName) : logName(logName) {}

    std::vector<glm::vec3> positions;

private:
    void LogOutOfRange(size_t index) const;

    const char* logName;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
};

} // namespace Engine
