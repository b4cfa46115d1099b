#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Content {

/// The celebration of a won level: each time the object is switched on, its child pieces start again
/// where they were placed, tumble down by fallDistance and fade away.
class ConfettiBurst : public Engine::Component {
public:
    /// How far the pieces fall, in canvas units.
    float fallDistance = 520.0f;
    /// Seconds of the fall.
    float fallSeconds = 1.6f;

protected:
    void OnEnable() override;

private:
    std::vector<glm::vec2> rest;
};

} // namespace Velora::Tidewatch::Content
