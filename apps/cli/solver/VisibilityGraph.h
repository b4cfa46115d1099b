#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// Shortest ways across the sea around round-ended blocked bands (rocks, obstacle routes, already grown
/// by the room the boat needs): a visibility graph over points just outside each band's ends.
class VisibilityGraph {
public:
    /// A blocked band: every point closer than radius to the segment a-b (a disc when a equals b). A way
    /// to or from a point inside the band may cross it, but never closer than core to the segment.
    struct Capsule {
        glm::vec2 a;
        glm::vec2 b;
        float radius;
        float core = 0.0f;
    };

    /// Builds the graph; corners outside [areaMin, areaMax] are left out.
    VisibilityGraph(std::vector<Capsule> blocked, glm::vec2 areaMin, glm::vec2 areaMax);

    /// The shortest way from one point to another as the points to sail through, both ends included; an
    /// end inside a band may leave or enter that band directly, keeping off its core. Empty when there is
    /// no way.
    std::vector<glm::vec2> ShortestPath(glm::vec2 from, glm::vec2 to) const;
    /// Whether the straight line between two points is clear.
    bool Sees(glm::vec2 from, glm::vec2 to) const;

    /// Distance from a point to the segment a-b.
    static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);

private:
    bool Clear(glm::vec2 from, glm::vec2 to, int skipA, int skipB) const;
    int Inside(glm::vec2 p) const;

    std::vector<Capsule> blocked;
    std::vector<glm::vec2> corners;
    std::vector<std::vector<float>> cornerEdges;
};

} // namespace Velora::Tidewatch::Solver
