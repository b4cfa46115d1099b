#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"

#include <string>

namespace Velora::Tidewatch {

/// Display settings of the start point's handle in the level editor.
class StartPointHandles : public Engine::Component {
public:
    Engine::Color diskColor{1.0f, 1.0f, 1.0f, 1.0f};
    float diskRadius = 1.0f;
    glm::vec3 textPositionOffset{0.0f};
    Engine::Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool displayText = true;
    /// Whether text replaces the default label.
    bool useTextVariable = false;
    std::string text;
};

} // namespace Velora::Tidewatch
