#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets touches reach the graphics of the canvas on the same object. Without an enabled one, the canvas's
/// own graphics ignore touches (a sub-canvas with a raycaster of its own still gets them).
class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() : Component(LayoutRole::Raycaster) {}
};

} // namespace Engine
